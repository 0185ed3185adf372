#pragma once
#include <string_view>

namespace common {

// One row of a choice table: the exact item text and the value it selects.
template <class T>
struct ChoiceRow {
    std::string_view text;
    T value;
};

// Assigns the value of the row whose text equals `text` exactly (case and
// blanks included); with no match `target` keeps what it held.
template <class Table, class U>
void select_by_exact_text(std::string_view text, const Table& table, U& target) {
    for (const auto& row : table)
        if (row.text == text) target = row.value;
}

}  // namespace common

/*
 * Cancels a typed key that is not in the field's set by setting it to 0; Backspace always passes.
 */
#include "common/key_filter.h"

namespace common {

void numeric_key_filter(std::string_view accepted, int& key_ascii) {
    constexpr int kBackspace = 8;
    if (key_ascii == kBackspace) return;
    for (char c : accepted)
        if (static_cast<unsigned char>(c) == key_ascii) return;
    key_ascii = 0;
}

}  // namespace common

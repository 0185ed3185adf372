#pragma once
#include <QImage>
#include <array>
#include <functional>

namespace pictures {

// One printed row of a column pair: an 8-bit value and its count of
// coincidences.
struct CoincidenceRow {
    int x;
    int count;
    bool operator==(const CoincidenceRow&) const = default;
};

constexpr int kCoincidencePairs = 5, kCoincidenceRowsPerPair = 11;
using CoincidenceColumns = std::array<std::array<CoincidenceRow, kCoincidenceRowsPerPair>, kCoincidencePairs>;

// What the printed table holds: pair k lists x = 22k to 22k + 10, each beside
// count(x), so the pairs run 0-10, 22-32, 44-54, 66-76 and 88-98.
CoincidenceColumns coincidence_table_rows(const std::function<int(int)>& count);

// The printed table of those rows, 317 x 231 pixels: five column pairs, each
// headed x and i(x), in black on paper.
QImage coincidence_table_picture(const std::function<int(int)>& count);

}  // namespace pictures

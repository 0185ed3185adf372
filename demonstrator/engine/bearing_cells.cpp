/*
 * Maps a cell index to its bearing and to that bearing's display text, and maps a screen x back to
 * a cell.
 */
#include "demonstrator/engine/bearing_cells.h"

#include <algorithm>
#include <charconv>

#include "common/whole_numbers.h"

namespace demonstrator {

double cell_bearing(int cell) {
    // A cell before the centre gives 180 + 1.25·cell. Cell 0 gives 180 and cell 72 gives 270. Past
    // the centre the bearing is 1.25·cell − 180.
    if (cell < kCentreCell) return 180 + 1.25 * cell;
    if (cell == kCentreCell) return 0;
    return 1.25 * cell - 180;
}

std::array<std::string, kCells> bearing_texts() {
    std::array<std::string, kCells> texts;
    for (int i = 0; i < kCells; ++i) {
        char digits[16];
        // The 16-character buffer holds these bearings with two fixed decimals, and the dot then
        // becomes a comma. A bearing of 270 gives "  270,00".
        const auto end = std::to_chars(digits, digits + sizeof digits, cell_bearing(i), std::chars_format::fixed, 2).ptr;
        std::string text = "  " + std::string(digits, end);
        std::replace(text.begin(), text.end(), '.', ',');
        texts[static_cast<std::size_t>(i)] = std::move(text);
    }
    return texts;
}

int cell_at(float x_twips) {
    // Rounds the offset from the first cell, counted in pitches, to the nearest cell, then clamps
    // the result to 16 through 272.
    const int nearest = common::store_rounded((static_cast<double>(x_twips) - kFirstCellX) / kCellPitch);
    return std::max(std::min(nearest, 272), 16);
}

}  // namespace demonstrator

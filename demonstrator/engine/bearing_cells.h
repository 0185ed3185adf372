#pragma once
#include <array>
#include <string>

namespace demonstrator {

// The display's bearing cells, 1.25° each, from 180° on the left through 0° at
// cell 144 to 180° again on the right.
inline constexpr int kCells = 289;
inline constexpr int kCentreCell = 144;

// Bearing of a cell in degrees: 180 + 1.25·i up to cell 143, 0 at cell 144,
// 1.25·i − 180 from cell 145.
double cell_bearing(int cell);

// The cells stand 36.5 twips apart across the display, cell 0 at x 692.
inline constexpr double kFirstCellX = 692;
inline constexpr double kCellPitch = 36.5;
inline constexpr double cell_x(int cell) { return kFirstCellX + kCellPitch * cell; }

// The bearing texts of the 289 cells: two blanks, then the bearing with a
// comma and two decimals ("  180,00", "  0,00", "  90,00"). The comma is part
// of the text and does not follow the locale.
std::array<std::string, kCells> bearing_texts();

// The cell a mouse press at x twips points: the nearest whole number of
// (x − 692)/36.5, halves to even, then at most 272 and at least 16.
int cell_at(float x_twips);

}  // namespace demonstrator

/*
 * Checks how display cells, correlator beams and bearings map onto each other: the fixed-comma
 * bearing text of each cell, the bearing text and cell of each beam, and the cell that a mouse
 * x-coordinate points to.
 */
#include <gtest/gtest.h>

#include <array>

#include "demonstrator/engine/bearing_cells.h"
#include "demonstrator/engine/correlator_beams.h"

namespace {

TEST(BearingCells, TextsWithTheirFixedComma) {
    const auto texts = demonstrator::bearing_texts();
    struct Case {
        int cell;
        const char* text;
    };
    // Cell 0 is 180° and each cell adds 1.25°, wrapping at 360°: cell 144 gives 180 + 180 = 360,
    // shown as "  0,00", and cell 288 comes round to 180 again.
    constexpr std::array<Case, 10> cases{{
        {0, "  180,00"}, {1, "  181,25"}, {2, "  182,50"}, {3, "  183,75"}, {4, "  185,00"},
        {143, "  358,75"}, {144, "  0,00"}, {145, "  1,25"}, {216, "  90,00"}, {288, "  180,00"},
    }};
    for (const Case& c : cases) EXPECT_EQ(texts[static_cast<std::size_t>(c.cell)], c.text) << c.cell;
    EXPECT_EQ(texts[20], "  205,00");
    EXPECT_EQ(texts[287], "  178,75");
}

TEST(BearingCells, BeamsAndTheirBearingTexts) {
    EXPECT_EQ(demonstrator::beam_bearing_text(0), "185");
    EXPECT_EQ(demonstrator::beam_bearing_text(17), "355");
    // Beams step by 10° from 185° at beam 0, so beam 18 reaches 365° and shows as "5".
    EXPECT_EQ(demonstrator::beam_bearing_text(18), "5");
    EXPECT_EQ(demonstrator::beam_bearing_text(25), "75");
    EXPECT_EQ(demonstrator::beam_bearing_text(35), "175");
    EXPECT_EQ(demonstrator::beam_cell(25), 204);
    EXPECT_EQ(demonstrator::cell_bearing(demonstrator::beam_cell(25)), 75);
}

// The nearest cell, halves to even, then held to 16 .. 272.
TEST(BearingCells, MousePressesPointTheNearestCell) {
    struct Case {
        float x;
        int cell;
    };
    constexpr std::array<Case, 8> cases{{
        {1422, 20},
        {1805.25f, 30},  // 30.5 → 30
        {1841.75f, 32},  // 31.5 → 32
        {692 + 36.5f * 17.5f, 18},
        {692 + 36.5f * 16.5f, 16},
        {100, 16},
        {11300, 272},
        {5965, 144},
    }};
    // A press at x points cell (x − 692) / 36.5, so 1422 gives 730 / 36.5 = 20 and 5965 gives
    // about 144.47, which rounds to 144.
    for (const Case& c : cases) EXPECT_EQ(demonstrator::cell_at(c.x), c.cell) << c.x;
}

}  // namespace

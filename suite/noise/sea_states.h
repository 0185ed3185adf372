#pragma once
#include <array>
#include <string_view>

#include "common/palette.h"

namespace suite {

// A sea state: its text in the calculator's list, its offset d in dB from the
// level of state 1, and the colour of its reference curve.
struct SeaState {
    std::string_view text;
    double value;
    common::Colour colour;
};

inline constexpr std::array<SeaState, 6> kSeaStates{{
    {"SS=0", -10.8, common::palette::red},
    {"SS=1/2", -4.7, common::palette::yellow},
    {"SS=1", 0, common::palette::green},
    {"SS=2", +6.8, common::palette::blue},
    {"SS=4", +11.6, common::palette::black},
    {"SS=6", +15, common::palette::white},
}};

}  // namespace suite

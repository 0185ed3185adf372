#pragma once
#include <array>
#include <string_view>

#include "common/palette.h"

namespace suite {

// A ship's speed: its text in the calculator's list, the radiated level K in
// dB at 1 kHz, and the colour of its reference curve.
struct ShipSpeed {
    std::string_view text;
    double value;
    common::Colour colour;
};

inline constexpr std::array<ShipSpeed, 4> kShipSpeeds{{
    {"10 nodi", 127.5, common::palette::red},
    {"15 nodi", 138, common::palette::yellow},
    {"20 nodi", 145.4, common::palette::green},
    {"25 nodi", 151.4, common::palette::blue},
}};

}  // namespace suite

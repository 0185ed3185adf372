#pragma once
#include <cstdint>
#include <memory>

namespace beamdemo {

// The pointing direction belongs to the program, not to the window that
// shows it: it keeps its value while any window of the program is open, so
// closing the pointing window and opening it again continues from it. Each
// window holds it; the first window made while no other holds it (the
// program starting) finds it at 0.
std::shared_ptr<std::int64_t> program_direction();

}  // namespace beamdemo

/*
 * Counts the 1 s ticks into seconds and minutes, and formats the minutes for the clock label.
 */
#include "demonstrator/engine/accumulation_clock.h"

namespace demonstrator {

void AccumulationClock::tick() {
    secondi_ = secondi_.value_or(0) + 1;
    // The 60th tick sets the minutes to 1 and the seconds back to 0.
    if (*secondi_ == 60) {
        minuti_ = minuti_.value_or(0) + 1;
        secondi_ = 0;
    }
}

std::string AccumulationClock::label_text() const { return "   " + std::to_string(minuti_.value_or(0)) + "'"; }

}  // namespace demonstrator

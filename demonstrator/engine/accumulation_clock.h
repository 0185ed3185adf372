#pragma once
#include <optional>
#include <string>

namespace demonstrator {

// The accumulation clock of the 1 s timer: seconds and minutes since its first
// tick, both unset until then.
class AccumulationClock {
public:
    // True until the first tick has counted: the tick that finds it true runs
    // the starting values before it counts.
    bool before_first_tick() const { return !secondi_; }

    // One tick: a second more; at 60 seconds a minute more and the seconds
    // back to 0.
    void tick();

    // The clock label: three blanks, the minutes ("0" while unset) and "'".
    std::string label_text() const;

    // True while the minutes are 1: the label turns red then, for good.
    bool at_first_minute() const { return minuti_ == 1; }

private:
    std::optional<int> secondi_, minuti_;
};

}  // namespace demonstrator

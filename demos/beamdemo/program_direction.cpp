/*
 * Hands out the one shared pointing direction, made anew at 0 whenever no holder keeps the last
 * one alive.
 */
#include "demos/beamdemo/program_direction.h"

namespace beamdemo {

std::shared_ptr<std::int64_t> program_direction() {
    static std::weak_ptr<std::int64_t> current;
    std::shared_ptr<std::int64_t> kept = current.lock();
    if (!kept) {
        kept = std::make_shared<std::int64_t>(0);
        current = kept;
    }
    return kept;
}

}  // namespace beamdemo

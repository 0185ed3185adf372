/*
 * Tells whether the pointing bar moved into another group of four cells.
 */
#include "demonstrator/engine/pointing_quantum.h"

#include <cmath>

namespace demonstrator {

bool PointingQuantum::change(int value) {
    quantoprecedente_ = quantoattuale_;
    // Value 147 gives group 36 and 148 gives 37.
    quantoattuale_ = static_cast<int>(std::floor(value / 4.0));
    return quantoprecedente_ != quantoattuale_;
}

}  // namespace demonstrator

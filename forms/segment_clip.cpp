/*
 * Clips by moving one outside end at a time onto an edge of the square, using four-bit outcodes to
 * accept or reject.
 */
#include "forms/segment_clip.h"

#include <cmath>

namespace forms {
namespace {

int outcode(double x, double y, double lo, double hi) {
    // Bit 1 is below lo in x, 2 above hi in x, 4 below lo in y, 8 above hi in y. Two zero codes
    // accept; a shared bit rejects.
    return (x < lo ? 1 : 0) | (x > hi ? 2 : 0) | (y < lo ? 4 : 0) | (y > hi ? 8 : 0);
}

}  // namespace

bool clip_segment(double& x1, double& y1, double& x2, double& y2, double lo, double hi) {
    for (int round = 0; round < 8; ++round) {
        const int c1 = outcode(x1, y1, lo, hi), c2 = outcode(x2, y2, lo, hi);
        if ((c1 | c2) == 0) return true;
        if ((c1 & c2) != 0) return false;
        const int out = c1 ? c1 : c2;
        double x, y;
        if (out & 1) x = lo, y = y1 + (y2 - y1) * ((lo - x1) / (x2 - x1));
        else if (out & 2) x = hi, y = y1 + (y2 - y1) * ((hi - x1) / (x2 - x1));
        else if (out & 4) y = lo, x = x1 + (x2 - x1) * ((lo - y1) / (y2 - y1));
        else y = hi, x = x1 + (x2 - x1) * ((hi - y1) / (y2 - y1));
        // A NaN or infinite crossing, as from an infinite end, rejects the segment.
        if (!std::isfinite(x) || !std::isfinite(y)) return false;
        if (out == c1) x1 = x, y1 = y;
        else x2 = x, y2 = y;
    }
    // Eight rounds without a result count as nothing inside.
    return false;
}

}  // namespace forms

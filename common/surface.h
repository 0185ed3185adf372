#pragma once
#include <cfloat>
#include <cmath>

#include "common/palette.h"

namespace common {

// True when a coordinate in twips stays finite once handed to a surface in
// single precision (false for NaN too).
inline bool fits_surface(double twips) { return std::fabs(twips) <= FLT_MAX; }

// A window's drawing surface in twips, origin top left, y downward.
// Coordinates are handed over in single precision; a primitive given no
// colour uses the surface's foreground colour.
class Surface {
public:
    virtual ~Surface() = default;

    void clear() { do_clear(); }
    void point(float x, float y, Colour c = palette::foreground) { do_point(x, y, c); }
    void line(float x1, float y1, float x2, float y2, Colour c = palette::foreground) { do_line(x1, y1, x2, y2, c); }
    void circle(float x, float y, float r, Colour c = palette::foreground) { do_circle(x, y, r, c); }

protected:
    virtual void do_clear() = 0;
    virtual void do_point(float x, float y, Colour c) = 0;
    virtual void do_line(float x1, float y1, float x2, float y2, Colour c) = 0;
    virtual void do_circle(float x, float y, float r, Colour c) = 0;
};

}  // namespace common

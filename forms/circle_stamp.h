#pragma once
#include <QPoint>
#include <vector>

namespace forms {

// Small circle outlines drawn without a painter. A painter traces each
// circle through a path of curves, which costs about half a microsecond even
// for a circle of a pixel, and sets no pixel at all for one under half a
// pixel: the fan of 648,000 beam circles would take 0.4 s and the traces of
// circles four twips wide would not show. A small circle is stamped instead:
// the pixels the painter sets for that radius about a pixel's centre, found
// once; where the painter sets none, the centre pixel, as the old surface
// showed a circle smaller than a pixel.

// Radii up to this, in pixels, are stamped; the painter's outlines of them
// are the same about every whole-pixel centre.
inline constexpr double kLargestStampedRadius = 3;

// The stamp of a circle of `radius_px` (up to kLargestStampedRadius): the
// pixels to set, relative to the centre pixel.
std::vector<QPoint> circle_stamp(double radius_px);

// The stamps of the radii a surface uses, each worked out once.
class CircleStamps {
public:
    const std::vector<QPoint>& of(double radius_px);

private:
    struct Stamp {
        double radius_px;
        std::vector<QPoint> pixels;
    };
    std::vector<Stamp> stamps_;
};

}  // namespace forms

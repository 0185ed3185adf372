#pragma once
#include <vector>

#include "common/surface.h"

// A surface that keeps the primitives it is given.
struct RecordingSurface : common::Surface {
    struct Dot {
        float x, y;
        common::Colour c;
    };
    struct Segment {
        float x1, y1, x2, y2;
        common::Colour c;
    };
    struct Circle {
        float x, y, r;
        common::Colour c;
    };
    std::vector<Dot> points;
    std::vector<Segment> lines;
    std::vector<Circle> circles;
    int clears = 0;

protected:
    // A clear is only counted; the three vectors keep everything recorded before it.
    void do_clear() override { ++clears; }
    void do_point(float x, float y, common::Colour c) override { points.push_back({x, y, c}); }
    void do_line(float x1, float y1, float x2, float y2, common::Colour c) override { lines.push_back({x1, y1, x2, y2, c}); }
    void do_circle(float x, float y, float r, common::Colour c) override { circles.push_back({x, y, r, c}); }
};

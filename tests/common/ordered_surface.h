#pragma once
#include <cstddef>
#include <vector>

#include "recording_surface.h"

// A recording surface that also remembers how many points and circles had
// been drawn when each line came, so a test can see what lies over what.
struct OrderedSurface : RecordingSurface {
    std::vector<std::size_t> points_before_line, circles_before_line;

protected:
    void do_line(float x1, float y1, float x2, float y2, common::Colour c) override {
        points_before_line.push_back(points.size());
        circles_before_line.push_back(circles.size());
        RecordingSurface::do_line(x1, y1, x2, y2, c);
    }
};

#pragma once

namespace forms {

// Clips the segment (x1, y1)-(x2, y2) to the square [lo, hi] in both axes
// (Cohen-Sutherland): an end outside is moved onto the edge the segment
// crosses, so a far-off end never reaches a painter. False when nothing of
// the segment lies inside, or when an end cannot be placed on an edge (an
// infinite end whose crossing is undefined).
bool clip_segment(double& x1, double& y1, double& x2, double& y2, double lo, double hi);

}  // namespace forms

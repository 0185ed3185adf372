#pragma once
#include <QImage>

namespace pictures {

// A colour photograph of the mechanical compensator, 422 x 210 pixels: a
// grey, stepped cylindrical assembly with handles, bundles of cables with
// connectors around its base, on a dark blue ground, and a blue arrow
// pointing down at the lower right.
QImage compensator_photograph();

}  // namespace pictures

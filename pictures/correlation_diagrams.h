#pragma once
#include <QImage>

namespace pictures {

// Sketches of a source received by a base of two hydrophones, followed by the
// processor and the correlation: the time diagram marks the delay tc between
// the wavefronts at the two hydrophones, the bearing diagram the angle a° of
// the source. Drawn at the picture's own size in pixels.
QImage time_diagram(int width, int height);
QImage bearing_diagram(int width, int height);

// The same at a fixed size, where a window description wants a picture.
template <int Width, int Height>
QImage time_diagram_sized() {
    return time_diagram(Width, Height);
}
template <int Width, int Height>
QImage bearing_diagram_sized() {
    return bearing_diagram(Width, Height);
}

}  // namespace pictures

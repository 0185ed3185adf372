/*
 * Adds repeatable noise to an image in place, taking one linear congruential step per pixel in row
 * order, so the same seed and image size give the same pattern.
 */
#include "pictures/grain.h"

#include <algorithm>

namespace pictures {

void add_grain(QImage& image, int amplitude, quint32 seed) {
    quint32 state = seed;
    const int span = 2 * amplitude + 1;
    for (int y = 0; y < image.height(); ++y) {
        // Each row is read as 32-bit pixels, so the image must be in a 32-bit RGB format such as
        // RGB32.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            // The upper bits pick a shift from -amplitude to amplitude: amplitude 28 gives span 57
            // and shifts from -28 to 28. Each channel is then clamped to 0..255.
            const int shift = static_cast<int>((state >> 16) % static_cast<quint32>(span)) - amplitude;
            const QRgb c = line[x];
            const auto move = [shift](int v) { return std::clamp(v + shift, 0, 255); };
            line[x] = qRgb(move(qRed(c)), move(qGreen(c)), move(qBlue(c)));
        }
    }
}

}  // namespace pictures

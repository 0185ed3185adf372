#pragma once
#include <QColor>
#include <QImage>
#include <cstdlib>
#include <map>

// The one colour a button's face shows inside its two-pixel bevel, where
// every other pixel is a darker shade of it (the caption's black ink blended
// into it); an invalid colour where the face shows more than one.
inline QColor flat_face(const QImage& button) {
    const QRect inside = button.rect().adjusted(2, 2, -2, -2);
    std::map<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) ++counts[button.pixel(x, y)];
    QRgb face = 0;
    int most = 0;
    for (const auto& [colour, count] : counts)
        if (count > most) face = colour, most = count;
    const int top = std::max({qRed(face), qGreen(face), qBlue(face)});
    for (const auto& [colour, count] : counts) {
        const int seen = std::max({qRed(colour), qGreen(colour), qBlue(colour)});
        const auto off = [&](int channel_seen, int channel_face) { return std::abs(channel_seen * top - channel_face * seen) > 2 * top; };
        if (seen > top || off(qRed(colour), qRed(face)) || off(qGreen(colour), qGreen(face)) || off(qBlue(colour), qBlue(face)))
            return {};
    }
    return QColor(face);
}

// Whether some pixel leans to green, as shades of a green window's colour do;
// the system's greys and highlight blue do not.
inline bool has_greenish_pixel(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.green() > c.red() + 8 && c.green() > c.blue() + 8) return true;
        }
    return false;
}

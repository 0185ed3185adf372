/*
 * Paints a coloured button as a filled rectangle inside two nested one-pixel rings. The raised and
 * sunken faces swap the ring colours, light and shadow outside and black and face inside. The
 * focus mark is a single rectangle in a darker highlight.
 */
#include "forms/button_face.h"

#include <QPainter>
#include <QPalette>

#include "forms/units.h"

namespace forms {
namespace {

// One ring of the bevel: its top and left sides in one colour, its bottom
// and right sides in another.
void draw_ring(QPainter& painter, const QRect& ring, const QColor& top_left, const QColor& bottom_right) {
    painter.setPen(top_left);
    painter.drawLine(ring.topLeft(), ring.topRight());
    painter.drawLine(ring.topLeft(), ring.bottomLeft());
    // The bottom and right sides are drawn last, so the top-right and bottom-left corner pixels
    // take the bottom-right colour.
    painter.setPen(bottom_right);
    painter.drawLine(ring.bottomLeft(), ring.bottomRight());
    painter.drawLine(ring.topRight(), ring.bottomRight());
}

}  // namespace

void draw_flat_button_face(QPainter& painter, const QRect& area, const QColor& face, Bevel bevel) {
    const QColor light = to_qcolor(common::palette::button_highlight), shadow = to_qcolor(common::palette::button_shadow);
    const QColor dark = to_qcolor(common::palette::black);
    painter.fillRect(area, face);
    const QRect inner = area.adjusted(1, 1, -1, -1);
    if (bevel == Bevel::Raised) {
        draw_ring(painter, area, light, dark);
        // The raised inner ring's top and left sides are in the face colour, so only one light
        // pixel rims the top and left while two dark ones rim the bottom and right.
        draw_ring(painter, inner, face, shadow);
    } else {
        draw_ring(painter, area, shadow, light);
        draw_ring(painter, inner, dark, face);
    }
}

void draw_focus_outline(QPainter& painter, const QRect& area, const QPalette& palette) {
    painter.setPen(palette.color(QPalette::Highlight).darker(125));
    // A one-pixel pen draws a QRect one pixel wider and taller, so shrinking it keeps the outline
    // on the area's own outermost pixels.
    painter.drawRect(area.adjusted(0, 0, -1, -1));
}

}  // namespace forms

#pragma once
#include <QColor>
#include <QRect>

class QPainter;
class QPalette;

namespace forms {

// A button face of one flat colour inside the old two-pixel bevel: raised
// (light above and to the left, dark below and to the right), or sunken
// while the button is down.
enum class Bevel { Raised, Sunken };
void draw_flat_button_face(QPainter& painter, const QRect& area, const QColor& face, Bevel bevel);

// The style's mark of the keyboard focus on a button: its outermost ring in
// a deeper shade of the highlight colour.
void draw_focus_outline(QPainter& painter, const QRect& area, const QPalette& palette);

}  // namespace forms

#pragma once
#include <QColor>
#include <QRect>

class QPainter;
class QStylePainter;
class QWidget;

namespace forms {

// A button face of one flat colour inside the old two-pixel bevel: raised
// (light above and to the left, dark below and to the right), or sunken
// while the button is down.
enum class Bevel { Raised, Sunken };
void draw_flat_button_face(QPainter& painter, const QRect& area, const QColor& face, Bevel bevel);

// The style's mark of the focus around `area` of the control.
void draw_focus_frame(QStylePainter& painter, const QWidget& control, const QRect& area);

}  // namespace forms

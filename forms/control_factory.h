#pragma once
#include <QFont>
#include <QWidget>

#include "forms/control_spec.h"

namespace forms {

// Makes the control a window's description names, one maker per kind: in
// `parent` (the window or a frame of it), named, with its font, place and
// size, enabled and shown as described. A label without a font of its own
// takes `window_font`; a timer belongs to `window` itself.
void make_control(const ControlSpec& description, QWidget& window, QWidget& parent, const QFont& window_font);

}  // namespace forms

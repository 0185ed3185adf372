#pragma once

class QString;
class QWidget;

namespace forms {

// Access keys as the old toolkit answered them: Alt with the character a
// caption marks (access_marks.h) acts at once on the control that carries it,
// in the window that has the focus. A button, toggle button or check box
// takes the focus and raises its click, as a mouse click would, with no mouse
// events and no delay. A frame or label hands the focus to the first control
// after it that takes the focus by Tab, in the order the window holds its
// controls (a frame's own controls come right after it). A key that two
// controls of a window share only moves the focus, to each in turn. Hidden
// and disabled controls do not answer.
//
// Buttons and frames claim their keys as their captions are set; a label
// claims its key with claim_access_key. Installed once for the application.
void answer_access_keys();

// Makes the access key of `caption` the label's, in place of its last one.
void claim_access_key(QWidget& label, const QString& caption);

}  // namespace forms

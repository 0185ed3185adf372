/*
 * Returns the text a control shows, tried class by class: labels, entry boxes, lists' current
 * text, buttons and check boxes, frame titles, and a scroll bar's value as a decimal number. Any
 * other widget gives its window title, and a non-widget such as a timer gives an empty string.
 */
#include "forms/controls.h"

namespace forms {

QString control_text(const QObject* control) {
    if (auto* l = qobject_cast<const Label*>(control)) return l->text();
    if (auto* t = qobject_cast<const QLineEdit*>(control)) return t->text();
    if (auto* c = qobject_cast<const QComboBox*>(control)) return c->currentText();
    if (auto* b = qobject_cast<const QAbstractButton*>(control)) return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(control)) return g->title();
    if (auto* s = qobject_cast<const ScrollBar*>(control)) return QString::number(s->value());
    if (auto* w = qobject_cast<const QWidget*>(control)) return w->windowTitle();
    return {};
}

}  // namespace forms

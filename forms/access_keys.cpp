/*
 * Answers access keys through one application-wide event filter. It catches the shortcut events
 * that Qt delivers to controls that grabbed an Alt key, then either clicks the control (a button)
 * or passes the focus on. claim_access_key grabs a label's key and stores the grab id in a dynamic
 * property, so that a new caption releases the old grab first.
 */
#include "forms/access_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QShortcutEvent>

#include "forms/events.h"

namespace forms {
namespace {

// A missing property reads as 0, which is taken to mean no grab is held.
constexpr const char* kClaimedKey = "forms_access_key";

bool takes_tab_focus(const QWidget& w) {
    return (w.focusPolicy() & Qt::TabFocus) && w.isEnabled() && w.isVisibleTo(w.window());
}

QWidget* next_to_take_focus(const QWidget& from) {
    bool past = false;
    // The search does not wrap: a control with no focusable control after it in this list passes
    // the focus nowhere.
    for (QWidget* w : from.window()->findChildren<QWidget*>()) {
        if (past && takes_tab_focus(*w)) return w;
        // past turns true only after `from` itself has been tested, so `from` is never returned.
        past = past || w == &from;
    }
    return nullptr;
}

// The window system's Alt+key reaches the control that claimed the key as a
// shortcut event; it is answered here, before the control's own handling
// (Qt's buttons would animate a click on a timer).
class AccessKeyAnswer : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Shortcut) return false;
        auto* control = qobject_cast<QWidget*>(watched);
        // Shortcut events of controls outside this library go on to Qt's own handling.
        if (!control || !dynamic_cast<Events*>(control)) return false;
        if (control->isEnabled() && control->isVisible()) answer(*control, static_cast<QShortcutEvent*>(event)->isAmbiguous());
        // The event is consumed even for a hidden or disabled control, so Qt's delayed animated
        // click never runs.
        return true;
    }

private:
    static void answer(QWidget& control, bool shared) {
        if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
            give_focus(*button);
            if (!shared) button->click();
        } else if (QWidget* next = next_to_take_focus(control)) {
            give_focus(*next);
        }
    }
};

}  // namespace

void answer_access_keys() {
    static AccessKeyAnswer answer;
    qApp->installEventFilter(&answer);
}

void claim_access_key(QWidget& label, const QString& caption) {
    if (const int claimed = label.property(kClaimedKey).toInt()) label.releaseShortcut(claimed);
    const QKeySequence key = QKeySequence::mnemonic(caption);
    // An empty mnemonic stores 0, so the next caption has no grab to release.
    label.setProperty(kClaimedKey, key.isEmpty() ? 0 : label.grabShortcut(key));
}

}  // namespace forms

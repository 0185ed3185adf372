/*
 * Turns Qt input events into the controls' old-style hooks. raise_events installs one shared
 * filter on a control. For each event, the filter finds the control's Events hooks and calls the
 * mouse down or up, key down or up, got-focus or click handler. Buttons, keys and modifiers are
 * converted to the old numbering and positions to twips, and the control then handles the event as
 * usual. While a release handler runs, a module-level pointer names its control so raising_release
 * can tell. The remaining functions convert key codes, shift states and mouse buttons between the
 * two numberings.
 */
#include "forms/events.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <array>
#include <utility>

#include "forms/units.h"

namespace forms {
namespace {

// Keys whose old code is not their Qt code (letters and digits are the same).
constexpr std::array<std::pair<int, int>, 19> kKeyCodes{{
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},      {Qt::Key_Return, 13}, {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},    {Qt::Key_Control, 17}, {Qt::Key_Alt, 18},    {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},    {Qt::Key_PageUp, 33},  {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},
    {Qt::Key_Home, 36},     {Qt::Key_Left, 37},    {Qt::Key_Up, 38},     {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},     {Qt::Key_Insert, 45},  {Qt::Key_Delete, 46},
}};

// The control whose mouse up or key up handler runs now.
const QWidget* releasing = nullptr;

// Qt's codes for A to Z and 0 to 9 are their ASCII values, which are also the old codes.
bool same_code_in_both(int key) { return (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9); }

// One filter for every control: it raises the hooks the control carries,
// then lets the control go on with the event.
class EventRaiser : public QObject {
public:
    // A disabled control raises nothing.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only raise_events installs this filter, and always on a widget, so the cast holds.
        if (!static_cast<QWidget*>(watched)->isEnabled()) return false;
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                if (Events* e = hooks(watched)) mouse(e->on_mouse_down, static_cast<QMouseEvent*>(event));
                break;
            case QEvent::MouseButtonRelease:
                if (Events* e = hooks(watched)) {
                    auto* m = static_cast<QMouseEvent*>(event);
                    raise_release(watched, [&] { mouse(e->on_mouse_up, m); });
                    // The click comes only for controls that asked for it in raise_events, after
                    // the mouse-up handler, and only when the release lands inside the control. A
                    // press dragged off the control and released outside raises no click.
                    if (watched->property(kReleaseClicks).toBool() && e->on_click &&
                        static_cast<QWidget*>(watched)->rect().contains(m->position().toPoint()))
                        e->on_click();
                }
                break;
            case QEvent::KeyPress:
                if (Events* e = hooks(watched)) key(e->on_key_down, static_cast<QKeyEvent*>(event));
                break;
            case QEvent::KeyRelease:
                // Auto-repeated releases are skipped, so a held key raises many key downs but only
                // one key up.
                if (Events* e = hooks(watched); e && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
                    raise_release(watched, [&] { key(e->on_key_up, static_cast<QKeyEvent*>(event)); });
                break;
            // The focus coming back from a list's own opened popup is no new focus.
            case QEvent::FocusIn:
                if (static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason) break;
                if (Events* e = hooks(watched); e && e->on_got_focus) e->on_got_focus();
                break;
            default:
                break;
        }
        // Always false, so the control still receives every event.
        return false;
    }

    static constexpr const char* kReleaseClicks = "forms_release_clicks";

private:
    template <class Handler>
    static void raise_release(QObject* control, Handler handler) {
        // The outer value is restored afterwards, so a release raised from inside another release
        // handler leaves the outer control marked again once it ends.
        const QWidget* outer = std::exchange(releasing, static_cast<QWidget*>(control));
        handler();
        releasing = outer;
    }
    static Events* hooks(QObject* control) { return dynamic_cast<Events*>(control); }
    static void mouse(const std::function<void(int, int, double, double)>& handler, QMouseEvent* e) {
        // Positions are given in pixels and are divided by pixels_per_twip to give twips.
        if (handler)
            handler(legacy_mouse_button(e->button()), legacy_shift_state(e->modifiers()),
                    e->position().x() / pixels_per_twip(), e->position().y() / pixels_per_twip());
    }
    static void key(const std::function<void(int, int)>& handler, QKeyEvent* e) {
        if (handler) handler(legacy_key_code(e->key()), legacy_shift_state(e->modifiers()));
    }
};

EventRaiser& raiser() {
    // A function-local static is built on first use, and that one filter serves every control.
    static EventRaiser r;
    return r;
}

}  // namespace

void raise_events(QWidget* control, ReleaseClicks release_clicks) {
    if (release_clicks == ReleaseClicks::Yes) control->setProperty(EventRaiser::kReleaseClicks, true);
    control->installEventFilter(&raiser());
}

void give_focus(QWidget& control, Qt::FocusReason reason) {
    QWidget* window = control.window();
    // The window is activated first because focus set in an inactive window does not reach the
    // control until the window becomes active.
    if (window->isVisible() && !window->isActiveWindow()) window->activateWindow();
    control.setFocus(reason);
}

bool raising_release(const QWidget* control) { return control && control == releasing; }

int legacy_key_code(int qt_key) {
    if (same_code_in_both(qt_key)) return qt_key;
    for (const auto& [qt, legacy] : kKeyCodes)
        if (qt == qt_key) return legacy;
    // A key not in the table returns the low eight bits of its Qt code, so the result always lies
    // between 0 and 255.
    return qt_key & 0xFF;
}

int qt_key_of(int legacy_code) {
    if (same_code_in_both(legacy_code)) return legacy_code;
    // The first match wins, so the old code 13 maps back to Key_Return, which is listed before
    // Key_Enter.
    for (const auto& [qt, legacy] : kKeyCodes)
        if (legacy == legacy_code) return qt;
    return legacy_code;
}

int legacy_shift_state(Qt::KeyboardModifiers modifiers) {
    // The bits are Shift 1, Ctrl 2 and Alt 4; for example, Shift with Alt gives 5.
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

Qt::KeyboardModifiers qt_modifiers_of(int shift_state) {
    Qt::KeyboardModifiers m;
    if (shift_state & 1) m |= Qt::ShiftModifier;
    if (shift_state & 2) m |= Qt::ControlModifier;
    if (shift_state & 4) m |= Qt::AltModifier;
    return m;
}

int legacy_mouse_button(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return 1;
        case Qt::RightButton: return 2;
        case Qt::MiddleButton: return 4;
        // Any other button, such as back or forward, gives 0.
        default: return 0;
    }
}

}  // namespace forms

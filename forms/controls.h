#pragma once
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

#include "common/palette.h"
#include "forms/control_spec.h"
#include "forms/events.h"

namespace forms {

class TextMetrics;
struct CaptionLines;

// Every control's caption or text as the driver and tests read it.
QString control_text(const QObject* control);

// A button, check box or toggle button losing the focus (by `lose_focus`, the
// Qt class's own handling) while held down by the mouse or Space: when the
// handler of the release that completes the press moved the focus, the
// button stays down, so the release still clicks as the old toolkit's did.
void lose_focus_keeping_press(QAbstractButton& button, const std::function<void()>& lose_focus);

// A command button. Enter on the focused button raises its key down and key
// up, then its click, and no mouse events. In the system's face colour it
// has the style's face; in any other colour its face is flat, that colour.
class Button : public QPushButton, public Events {
    Q_OBJECT
public:
    explicit Button(QWidget* parent);
    void set_back_colour(common::Colour c);
    common::Colour back_colour() const { return back_; }
    // Where the caption is laid out, inside the bevel.
    QRect caption_area() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void keyReleaseEvent(QKeyEvent*) override;
    void focusOutEvent(QFocusEvent*) override;

private:
    common::Colour back_ = common::palette::button_face;
};

class Label : public QWidget, public Events {
    Q_OBJECT
public:
    Label(QWidget* parent, const ControlSpec& description);
    QString text() const { return caption_; }
    void setText(const QString& caption);
    void set_back_colour(common::Colour c);
    common::Colour back_colour() const { return back_; }
    bool has_border() const { return border_; }

protected:
    void paintEvent(QPaintEvent*) override;
    // A press on a label is the label's: it never reaches the window.
    void mousePressEvent(QMouseEvent*) override {}

private:
    void fit_to_text();
    QRect text_area() const;
    CaptionLines shown_lines(const TextMetrics& metrics) const;
    QString caption_;
    common::Colour fore_, back_;
    bool border_, transparent_, word_wrap_, auto_size_;
};

class TextBox : public QLineEdit, public Events {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent);
    // Sees every typed character code (0 to 255) after the key down and
    // before the box does; setting it to 0 cancels the character.
    std::function<void(int& key_ascii)> on_key_press;

protected:
    void keyPressEvent(QKeyEvent*) override;
};

class ComboBox : public QComboBox, public Events {
    Q_OBJECT
public:
    ComboBox(QWidget* parent, bool editable);
    QString text() const { return currentText(); }
    // A user's choice of an item: it becomes the text and raises the click.
    void choose(int index);
};

// The value of a check box or toggle button is 0 or 1; setting a different
// value runs the click handler at once, the same value runs nothing.
class CheckBox : public QCheckBox, public Events {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent);
    int value() const { return isChecked() ? 1 : 0; }
    void set_value(int v) { setChecked(v != 0); }
    void set_back_colour(common::Colour c);
    common::Colour back_colour() const { return back_.value_or(common::palette::button_face); }

protected:
    void paintEvent(QPaintEvent*) override;
    void focusOutEvent(QFocusEvent*) override;

private:
    std::optional<common::Colour> back_;
};

// A check box drawn as a button that stays down while its value is 1.
class ToggleButton : public Button {
    Q_OBJECT
public:
    explicit ToggleButton(QWidget* parent);
    int value() const { return isChecked() ? 1 : 0; }
    void set_value(int v) { setChecked(v != 0); }
};

// A horizontal or vertical scroll bar whose minimum may exceed its maximum:
// its value then runs the other way along the bar. It takes the focus (by
// Tab or a press); the right and down arrows move it toward its maximum by
// the small change, the left and up arrows toward its minimum, Page Down and
// Page Up by the large change, Home and End to the minimum and maximum.
// Both changes may be set at any time, from a key handler too.
class ScrollBar : public QScrollBar, public Events {
    Q_OBJECT
public:
    ScrollBar(QWidget* parent, Qt::Orientation orientation);
    void set_range(int min, int max);
    int value() const;
    void set_value(int v);
    void set_small_change(int step) { setSingleStep(step); }
    void set_large_change(int step) { setPageStep(step); }

protected:
    void keyPressEvent(QKeyEvent*) override;

private:
    int min_ = 0, max_ = 32767;
};

// A periodic tick on the interface thread, never re-entered: a tick that
// falls due while the handler runs is not queued twice; once the handler has
// ended, one tick follows at once.
// Live, it runs on a Qt timer (a precise one under 50 ms). Driven (see
// run_mode.h), it fires only through tick() or advance_timers().
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent);
    void set_interval(int ms);
    int interval() const { return interval_; }
    void set_enabled(bool on);
    // The tick handler; a timer without one never wakes the program.
    void set_on_timer(std::function<void()> handler);
    // Runs the handler once, as a tick would.
    void tick();
    // Whether the timer ticks at all: enabled, with an interval and a handler.
    bool running() const { return enabled_ && interval_ > 0 && on_timer_; }
    // Driven time: milliseconds until the next tick, counted from the moment
    // the timer last started or ticked.
    int due_in() const { return due_in_; }
    void pass_time(int ms) { due_in_ -= ms; }

private:
    void apply();
    void restart();
    std::function<void()> on_timer_;
    QTimer timer_;
    int interval_ = 0;
    int due_in_ = 0;
    bool enabled_ = true;
    bool in_handler_ = false;
    bool fell_due_in_handler_ = false;
};

// Moves the driven time of the timers that `owner` holds by `ms`, firing
// each as it falls due; timers due at the same moment fire in the order they
// were created.
void advance_timers(QObject* owner, int ms);

class Picture : public QWidget, public Events {
    Q_OBJECT
public:
    Picture(QWidget* parent, QImage image, bool border);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override {}

private:
    QImage image_;
    bool border_;
};

// A frame with its own background, whose presses are its own. It draws its
// title inside its top border line, as the old frames did: the etched border
// runs behind the title only where the title is not.
class Frame : public QGroupBox, public Events {
    Q_OBJECT
public:
    explicit Frame(QWidget* parent);
    void set_back_colour(common::Colour c);
    // The colour as set (a system colour stays one), or the one it shows.
    common::Colour back_colour() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override {}

private:
    std::optional<common::Colour> back_;
};

// A rectangle, opaque or outline only, square or with rounded corners (their
// radius a tenth of the shorter side), or a decorative line: drawn above the
// surface (what is drawn later stays beneath), but presses go through to the
// window underneath.
// Its top and height read back in twips as they were set, whatever pixels
// they cover.
class Shape : public QWidget {
    Q_OBJECT
public:
    Shape(QWidget* parent, double top_twips, double height_twips, common::Colour fill, common::Colour border, bool opaque,
          int border_px, bool rounded);
    void set_top(double twips);
    void set_height(double twips);
    double top_twips() const { return top_; }
    double height_twips() const { return height_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    double top_, height_;
    common::Colour fill_, border_;
    bool opaque_;
    int border_px_;
    bool rounded_;
};

class Line : public QWidget {
    Q_OBJECT
public:
    Line(QWidget* parent, double x1, double y1, double x2, double y2, common::Colour colour, int width_px);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPoint from_, to_;
    common::Colour colour_;
    int width_px_;
};

}  // namespace forms

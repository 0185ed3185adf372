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

#include "common/palette.h"
#include "forms/control_spec.h"

namespace forms {

class TextMetrics;

// Every control's caption or text as the driver and tests read it.
QString control_text(const QObject* control);

class Button : public QPushButton {
    Q_OBJECT
public:
    explicit Button(QWidget* parent);
    void set_back_colour(common::Colour c);
    common::Colour back_colour() const { return back_; }
    // Where the caption is laid out, inside the bevel.
    QRect caption_area() const;
    std::function<void()> on_click;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    common::Colour back_ = common::palette::button_face;
};

class Label : public QWidget {
    Q_OBJECT
public:
    Label(QWidget* parent, const ControlSpec& description);
    QString text() const { return caption_; }
    void setText(const QString& caption);
    void set_fore_colour(common::Colour c);
    void set_back_colour(common::Colour c);
    common::Colour back_colour() const { return back_; }
    std::function<void()> on_click;
    std::function<void(int button, int shift, double x, double y)> on_mouse_down;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    void fit_to_text();
    QRect text_area() const;
    QStringList shown_lines(const TextMetrics& metrics) const;
    QString caption_;
    common::Colour fore_, back_;
    bool border_, transparent_, word_wrap_, auto_size_;
    Align align_;
};

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent);
    // Sees every typed character code (0 to 255) before the box does; setting
    // it to 0 cancels the character.
    std::function<void(int& key_ascii)> on_key_press;
    std::function<void()> on_change;
    std::function<void()> on_got_focus;

protected:
    void keyPressEvent(QKeyEvent*) override;
    void focusInEvent(QFocusEvent*) override;
};

class ComboBox : public QComboBox {
    Q_OBJECT
public:
    ComboBox(QWidget* parent, bool editable);
    QString text() const { return currentText(); }
    // A user's choice of an item: it becomes the text and raises the click.
    void choose(int index);
    std::function<void()> on_click;
};

// The value of a check box or toggle button is 0 or 1; setting a different
// value runs the click handler at once, the same value runs nothing.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent);
    int value() const { return isChecked() ? 1 : 0; }
    void set_value(int v) { setChecked(v != 0); }
    void set_back_colour(common::Colour c);
    std::function<void()> on_click;

protected:
    void paintEvent(QPaintEvent*) override;
};

class ToggleButton : public Button {
    Q_OBJECT
public:
    explicit ToggleButton(QWidget* parent);
    int value() const { return isChecked() ? 1 : 0; }
    void set_value(int v) { setChecked(v != 0); }
};

// A scroll bar whose minimum may exceed its maximum: its value then runs the
// other way along the bar. Key codes are those of the old toolkit (Ctrl 17).
class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    ScrollBar(QWidget* parent, Qt::Orientation orientation);
    void set_range(int min, int max);
    int min_value() const { return min_; }
    int max_value() const { return max_; }
    int value() const;
    void set_value(int v);
    void set_small_change(int step) { setSingleStep(step); }
    void set_large_change(int step) { setPageStep(step); }
    std::function<void()> on_change;
    std::function<void(int key_code, int shift)> on_key_down;
    std::function<void(int key_code, int shift)> on_key_up;

protected:
    void keyPressEvent(QKeyEvent*) override;
    void keyReleaseEvent(QKeyEvent*) override;

private:
    int min_ = 0, max_ = 32767;
};

// A periodic tick on the interface thread; a tick that falls due while the
// handler runs is not queued twice and never re-enters it.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent);
    void set_interval(int ms);
    int interval() const { return interval_; }
    void set_enabled(bool on);
    bool enabled() const { return enabled_; }
    // Runs the handler once, as a tick would.
    void tick();
    // The tick handler; a timer without one never wakes the program.
    void set_on_timer(std::function<void()> handler);

private:
    void apply();
    std::function<void()> on_timer_;
    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = true;
    bool running_ = false;
};

class Picture : public QWidget {
    Q_OBJECT
public:
    Picture(QWidget* parent, QImage image, bool border);
    void set_image(QImage image);
    std::function<void()> on_click;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    QImage image_;
    bool border_;
};

// A frame draws its title inside its top border line, as the old frames did:
// the etched border runs behind the title only where the title is not.
class Frame : public QGroupBox {
    Q_OBJECT
public:
    explicit Frame(QWidget* parent);
    void set_back_colour(common::Colour c);

protected:
    void paintEvent(QPaintEvent*) override;
};

// A rectangle or a decorative line: drawn above the surface, but presses go
// through to the window underneath.
class Shape : public QWidget {
    Q_OBJECT
public:
    Shape(QWidget* parent, common::Colour fill, common::Colour border, bool opaque);
    void set_top(double twips);
    void set_height(double twips);
    void set_fill(common::Colour c);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    common::Colour fill_, border_;
    bool opaque_;
};

class Line : public QWidget {
    Q_OBJECT
public:
    Line(QWidget* parent, double x1, double y1, double x2, double y2, common::Colour colour);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPoint from_, to_;
    common::Colour colour_;
};

// The old toolkit's code of a Qt key (letters and digits as their capitals,
// Ctrl 17, Shift 16, the arrows 37 to 40), and of the shift keys held.
int legacy_key_code(int qt_key);
int legacy_shift_state(Qt::KeyboardModifiers modifiers);
int legacy_mouse_button(Qt::MouseButton button);

}  // namespace forms

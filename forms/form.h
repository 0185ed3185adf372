#pragma once
#include <QWidget>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "common/digit_pattern.h"
#include "common/random_source.h"
#include "forms/canvas.h"
#include "forms/control_spec.h"
#include "forms/controls.h"
#include "forms/pending_work.h"
#include "forms/scripted_random.h"

namespace forms {

struct FormSpec {
    const char* name;
    std::string_view caption;
    FontSpec font = {};
    common::Colour back = kDefaultColour;
    common::Colour fore = kDefaultColour;
    QImage (*icon)() = nullptr;
    QImage (*background)() = nullptr;  // drawn at the top left, under everything
};

// A top-level window built from its description: its controls lie above its
// drawing surface, in the order given. A window opens maximised; its normal
// size holds all its controls.
class Form : public QWidget {
    Q_OBJECT
public:
    Form(const FormSpec& description, const std::vector<ControlSpec>& controls);

    Canvas& canvas() { return *canvas_; }
    // The window's background colour, which its surface shows.
    common::Colour back_colour() const { return back_; }

    // The control of that name; asking for one the window lacks is a
    // programming error and stops the program.
    template <class T>
    T& control(const char* name) const {
        T* found = findChild<T*>(QString::fromLatin1(name));
        if (!found) missing_control(name);
        return *found;
    }
    QObject* find_control(const QString& name) const;

    // Field and label helpers of the calculators: a field's (or list's) text
    // read as a leading number; a result written through a digit pattern or
    // as plain number text, with the locale's decimal separator.
    double read_number(const char* field) const;
    std::string text_of(const char* control) const;
    void show_text(const char* label, const QString& caption);
    void show_pattern(const char* label, common::Result value, std::string_view pattern);
    void show_plain(const char* label, double value);
    // Each field's typed characters go through the numeric key filter.
    void filter_numeric(std::initializer_list<const char*> fields, std::string_view accepted);

    // Tab order; the first control gets the focus when the window opens.
    void set_tab_order(std::initializer_list<const char*> names) { set_tab_order(std::span(names.begin(), names.size())); }
    void set_tab_order(std::span<const char* const> names);

    // The random source and clock the window draws from: the program's own,
    // or in driven mode the window's scripted ones.
    common::RandomSource random() { return {*generator_, *clock_}; }
    ScriptedDraws& scripted_draws() { return scripted_draws_; }
    SetClock& scripted_clock() { return scripted_clock_; }

    // Moves the driven time of the window's timers (see advance_timers).
    void advance(int ms) { advance_timers(this, ms); }

    // The window's own repaint: run once when it is first shown at its
    // size (maximised, it runs once, at the full size) and again whenever it
    // grows past the largest size it has had.
    virtual void Form_Paint() {}
    virtual void Form_MouseDown(int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {}
    virtual void Form_MouseUp(int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {}

    // True once the user has closed the window, though it may not be gone
    // yet (its deletion waits for the event loop, or for its paced pass).
    bool closed() const { return closed_ || close_after_pass_; }

protected:
    void showEvent(QShowEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void closeEvent(QCloseEvent*) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    [[noreturn]] void missing_control(const char* name) const;
    void build(const ControlSpec& description);
    QSize normal_size() const;
    void fill_screen_if_not_maximised();
    void run_scheduled_paint();
    // Closes the window that the user closed during a paced pass, once the
    // pass has returned; the program ends if no other window is open.
    void close_after_pass();

    common::Colour back_;
    Canvas* canvas_;
    QWidget* first_focus_ = nullptr;
    ScriptedDraws scripted_draws_;
    SetClock scripted_clock_;
    common::UniformSource* generator_;
    common::Clock* clock_;
    QSize painted_size_;
    // Several resizes while a window opens give one repaint.
    PendingCall paint_{*this, [this] { run_scheduled_paint(); }};
    bool shown_before_ = false;
    bool close_after_pass_ = false;
    bool closed_ = false;
};

}  // namespace forms

#pragma once
#include <QWidget>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "forms/canvas.h"
#include "forms/control_spec.h"
#include "forms/controls.h"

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
// drawing surface, in the order given. A window opens maximised.
class Form : public QWidget {
    Q_OBJECT
public:
    Form(const FormSpec& spec, const std::vector<ControlSpec>& controls);

    Canvas& canvas() { return *canvas_; }

    // The control of that name; asking for one the window lacks is a
    // programming error and stops the program.
    template <class T>
    T& control(const char* name) const {
        T* found = findChild<T*>(QString::fromLatin1(name));
        if (!found) missing_control(name);
        return *found;
    }
    QObject* find_control(const QString& name) const;

    // Tab order; the first control gets the focus when the window opens.
    void set_tab_order(std::initializer_list<const char*> names);

    // The window's own repaint: run when it is first shown and when it grows.
    virtual void Form_Paint() {}
    virtual void Form_MouseDown(int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {}
    virtual void Form_MouseUp(int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {}

protected:
    void showEvent(QShowEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    [[noreturn]] void missing_control(const char* name) const;
    void build(const ControlSpec& spec);
    void schedule_paint();

    Canvas* canvas_;
    QWidget* first_focus_ = nullptr;
    bool paint_scheduled_ = false;
    bool shown_before_ = false;
};

}  // namespace forms

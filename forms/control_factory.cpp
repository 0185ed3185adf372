/*
 * Builds one Qt widget from a ControlSpec. Each kind has its own maker here, which creates the
 * widget in `parent` and applies that kind's own settings. make_control then applies what every
 * widget shares: its name, its font and geometry (skipped or partly skipped for labels and lines),
 * and its enabled and shown state. A timer is made against the window and yields no widget, so
 * make_control stops there. Colours equal to kDefaultColour are left to the widget's palette or to
 * a fallback the maker picks.
 */
#include "forms/control_factory.h"

#include "forms/controls.h"

namespace forms {
namespace {

// The fore colour goes to both Text and WindowText, and the back colour to both Base and Window.
// This lets an entry area and the widget's plain surface take the same colour. A default colour
// leaves those roles as the palette had them.
void apply_colours(QWidget* w, common::Colour fore, common::Colour back) {
    QPalette p = w->palette();
    if (fore != kDefaultColour) p.setColor(QPalette::Text, to_qcolor(fore)), p.setColor(QPalette::WindowText, to_qcolor(fore));
    if (back != kDefaultColour) p.setColor(QPalette::Base, to_qcolor(back)), p.setColor(QPalette::Window, to_qcolor(back));
    w->setPalette(p);
}

// For example, a rectangle described with no back colour gets white here, and one with no fore
// colour gets black.
common::Colour or_default(common::Colour described, common::Colour otherwise) {
    return described == kDefaultColour ? otherwise : described;
}

void set_caption_and_back(Button* b, const ControlSpec& s) {
    b->setText(qtext(s.caption));
    if (s.back != kDefaultColour) b->set_back_colour(s.back);
}

QWidget* button(const ControlSpec& s, QWidget& parent) {
    auto* b = new Button(&parent);
    set_caption_and_back(b, s);
    return b;
}

QWidget* toggle_button(const ControlSpec& s, QWidget& parent) {
    auto* b = new ToggleButton(&parent);
    set_caption_and_back(b, s);
    b->set_value(s.value);
    return b;
}

// A label takes its font and place before its caption, which may size it.
QWidget* label(const ControlSpec& s, QWidget& parent, const QFont& window_font) {
    auto* l = new Label(&parent, s);
    l->setFont(s.font ? make_font(*s.font) : window_font);
    l->setGeometry(twips_rect(s.left, s.top, s.width, s.height));
    l->setText(qtext(s.caption));
    return l;
}

QWidget* text_box(const ControlSpec& s, QWidget& parent) {
    auto* t = new TextBox(&parent);
    t->setText(qtext(s.caption));
    // Zero or a negative length leaves QLineEdit's own limit in place.
    if (s.max_length > 0) t->setMaxLength(s.max_length);
    apply_colours(t, s.fore, s.back);
    return t;
}

QWidget* combo_box(const ControlSpec& s, QWidget& parent) {
    const bool editable = s.kind == Kind::Combo;
    auto* c = new ComboBox(&parent, editable);
    for (std::string_view item : s.items) c->addItem(qtext(item));
    // Adding items to an empty QComboBox makes the first one current, so the index is cleared to
    // -1 afterwards. The list then starts with nothing chosen, and an editable list shows the
    // described caption as its edit text.
    c->setCurrentIndex(-1);
    if (editable) c->setEditText(qtext(s.caption));
    apply_colours(c, s.fore, s.back);
    return c;
}

QWidget* check_box(const ControlSpec& s, QWidget& parent) {
    auto* c = new CheckBox(&parent);
    c->setText(qtext(s.caption));
    c->set_value(s.value);
    if (s.back != kDefaultColour) c->set_back_colour(s.back);
    return c;
}

QWidget* scroll_bar(const ControlSpec& s, QWidget& parent) {
    auto* b = new ScrollBar(&parent, s.kind == Kind::HScroll ? Qt::Horizontal : Qt::Vertical);
    b->set_range(s.min, s.max);
    b->set_value(s.value);
    b->set_small_change(s.small_change);
    b->set_large_change(s.large_change);
    return b;
}

void timer(const ControlSpec& s, QWidget& window) {
    auto* t = new Timer(&window);
    // The timer is named here because made() returns no widget to it, so make_control never names
    // it.
    t->setObjectName(QString::fromLatin1(s.name));
    t->set_interval(s.interval);
    t->set_enabled(s.enabled);
}

QWidget* picture(const ControlSpec& s, QWidget& parent) {
    // The image function is called only when one was described; otherwise the picture gets a null
    // image.
    return new Picture(&parent, s.picture ? s.picture() : QImage(), s.border);
}

QWidget* frame(const ControlSpec& s, QWidget& parent) {
    auto* f = new Frame(&parent);
    f->setTitle(qtext(s.caption));
    if (s.back != kDefaultColour) f->set_back_colour(s.back);
    return f;
}

QWidget* rectangle(const ControlSpec& s, QWidget& parent) {
    // Only top and height are passed, in twips, which Shape keeps so it can read them back as set.
    // Its left and width come from the geometry make_control applies. It is opaque unless
    // described as transparent.
    return new Shape(&parent, s.top, s.height, or_default(s.back, common::palette::white),
                     or_default(s.fore, common::palette::black), !s.transparent, s.border_width, s.rounded);
}

// A line places itself by its two end points.
QWidget* line(const ControlSpec& s, QWidget& parent) {
    // border_width is the line's pen width in pixels.
    return new Line(&parent, s.left, s.top, s.width, s.height, or_default(s.fore, common::palette::black),
                    s.border_width);
}

// The control made, not yet named or placed; none for a timer, which is no
// widget.
QWidget* made(const ControlSpec& s, QWidget& window, QWidget& parent, const QFont& window_font) {
    switch (s.kind) {
        case Kind::Button: return button(s, parent);
        case Kind::ToggleButton: return toggle_button(s, parent);
        case Kind::Label: return label(s, parent, window_font);
        case Kind::TextBox: return text_box(s, parent);
        case Kind::Combo:
        case Kind::ComboList: return combo_box(s, parent);
        case Kind::CheckBox: return check_box(s, parent);
        case Kind::HScroll:
        case Kind::VScroll: return scroll_bar(s, parent);
        case Kind::Timer: timer(s, window); return nullptr;
        case Kind::Picture: return picture(s, parent);
        case Kind::Frame: return frame(s, parent);
        case Kind::Shape: return rectangle(s, parent);
        case Kind::Line: return line(s, parent);
    }
    // Reached only by a value outside the enumeration, which makes no control.
    return nullptr;
}

}  // namespace

void make_control(const ControlSpec& s, QWidget& window, QWidget& parent, const QFont& window_font) {
    QWidget* w = made(s, window, parent, window_font);
    if (!w) return;
    w->setObjectName(QString::fromLatin1(s.name));
    // Labels are skipped here because label() already set their font and place before the caption.
    // Placing them again after the caption would undo a size the caption gave.
    if (s.kind != Kind::Label) {
        if (s.font) w->setFont(make_font(*s.font));
        // Lines keep the place they gave themselves from their end points.
        if (s.kind != Kind::Line) w->setGeometry(twips_rect(s.left, s.top, s.width, s.height));
    }
    w->setEnabled(s.enabled);
    w->setVisible(s.visible);
}

}  // namespace forms

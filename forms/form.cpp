#include "forms/form.h"

#include <QIcon>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "common/key_filter.h"
#include "common/number_reading.h"
#include "common/plain_number.h"

namespace forms {
namespace {

void apply_colours(QWidget* w, common::Colour fore, common::Colour back) {
    QPalette p = w->palette();
    if (fore != kDefaultColour) p.setColor(QPalette::Text, to_qcolor(fore)), p.setColor(QPalette::WindowText, to_qcolor(fore));
    if (back != kDefaultColour) p.setColor(QPalette::Base, to_qcolor(back)), p.setColor(QPalette::Window, to_qcolor(back));
    w->setPalette(p);
}

}  // namespace

Form::Form(const FormSpec& description, const std::vector<ControlSpec>& controls) {
    setObjectName(QString::fromLatin1(description.name));
    setWindowTitle(qtext(description.caption));
    setFont(make_font(description.font));
    if (description.icon) setWindowIcon(QIcon(QPixmap::fromImage(description.icon())));
    const common::Colour back = description.back == kDefaultColour ? common::palette::button_face : description.back;
    QPalette p = palette();
    p.setColor(QPalette::Window, to_qcolor(back));
    setPalette(p);

    canvas_ = new Canvas(this);
    canvas_->setObjectName(QStringLiteral("canvas"));
    canvas_->set_back_colour(back);
    canvas_->set_fore_colour(description.fore == kDefaultColour ? common::palette::button_text : description.fore);
    if (description.background) canvas_->set_background_picture(description.background());
    canvas_->on_grow = [this] { schedule_paint(); };
    canvas_->on_mouse_down = [this](int b, int s, double x, double y) { Form_MouseDown(b, s, x, y); };
    canvas_->on_mouse_up = [this](int b, int s, double x, double y) { Form_MouseUp(b, s, x, y); };

    for (const ControlSpec& c : controls) build(c);
    canvas_->lower();
    resize(800, 600);
}

void Form::build(const ControlSpec& s) {
    QWidget* parent = this;
    if (s.container) parent = &control<Frame>(s.container);
    const QString name = QString::fromLatin1(s.name);
    const QString caption = qtext(s.caption);
    QWidget* w = nullptr;
    switch (s.kind) {
        case Kind::Button:
        case Kind::ToggleButton: {
            Button* b = s.kind == Kind::Button ? new Button(parent) : new ToggleButton(parent);
            b->setText(caption);
            if (s.back != kDefaultColour) b->set_back_colour(s.back);
            if (s.kind == Kind::ToggleButton) static_cast<ToggleButton*>(b)->set_value(s.value);
            w = b;
            break;
        }
        case Kind::Label: {
            auto* l = new Label(parent, s);
            w = l;
            l->setFont(s.font ? make_font(*s.font) : font());
            l->setGeometry(twips_rect(s.left, s.top, s.width, s.height));
            l->setText(caption);
            break;
        }
        case Kind::TextBox: {
            auto* t = new TextBox(parent);
            t->setText(caption);
            if (s.max_length > 0) t->setMaxLength(s.max_length);
            apply_colours(t, s.fore, s.back);
            w = t;
            break;
        }
        case Kind::Combo:
        case Kind::ComboList: {
            auto* c = new ComboBox(parent, s.kind == Kind::Combo);
            for (std::string_view item : s.items) c->addItem(qtext(item));
            c->setCurrentIndex(-1);
            if (s.kind == Kind::Combo) c->setEditText(caption);
            apply_colours(c, s.fore, s.back);
            w = c;
            break;
        }
        case Kind::CheckBox: {
            auto* c = new CheckBox(parent);
            c->setText(caption);
            c->set_value(s.value);
            if (s.back != kDefaultColour) c->set_back_colour(s.back);
            w = c;
            break;
        }
        case Kind::HScroll:
        case Kind::VScroll: {
            auto* b = new ScrollBar(parent, s.kind == Kind::HScroll ? Qt::Horizontal : Qt::Vertical);
            b->set_range(s.min, s.max);
            b->set_value(s.value);
            b->set_small_change(s.small_change);
            b->set_large_change(s.large_change);
            w = b;
            break;
        }
        case Kind::Timer: {
            auto* t = new Timer(this);
            t->setObjectName(name);
            t->set_interval(s.interval);
            t->set_enabled(s.enabled);
            return;
        }
        case Kind::Picture:
            w = new Picture(parent, s.picture ? s.picture() : QImage(), s.border);
            break;
        case Kind::Frame: {
            auto* f = new Frame(parent);
            f->setTitle(caption);
            if (s.back != kDefaultColour) f->set_back_colour(s.back);
            w = f;
            break;
        }
        case Kind::Shape:
            w = new Shape(parent, s.back == kDefaultColour ? common::palette::white : s.back,
                          s.fore == kDefaultColour ? common::palette::black : s.fore, !s.transparent);
            break;
        case Kind::Line:
            w = new Line(parent, s.left, s.top, s.width, s.height, s.fore == kDefaultColour ? common::palette::black : s.fore);
            break;
    }
    w->setObjectName(name);
    if (s.kind != Kind::Label) {
        if (s.font) w->setFont(make_font(*s.font));
        if (s.kind != Kind::Line) w->setGeometry(twips_rect(s.left, s.top, s.width, s.height));
    }
    w->setEnabled(s.enabled);
    w->setVisible(s.visible);
}

double Form::read_number(const char* field) const { return common::parse_leading_number(text_of(field)); }

std::string Form::text_of(const char* name) const {
    const QObject* c = find_control(QString::fromLatin1(name));
    if (!c) missing_control(name);
    return control_text(c).toStdString();
}

void Form::show_text(const char* label, const QString& caption) { control<Label>(label).setText(caption); }

void Form::show_pattern(const char* label, common::Result value, std::string_view pattern) {
    show_text(label, qtext(common::digit_pattern_format(value, pattern, locale_decimal_separator())));
}

void Form::show_plain(const char* label, double value) {
    show_text(label, qtext(common::plain_number_text(value, locale_decimal_separator())));
}

void Form::filter_numeric(std::initializer_list<const char*> fields, std::string_view accepted) {
    for (const char* f : fields)
        control<TextBox>(f).on_key_press = [accepted](int& key) { common::numeric_key_filter(accepted, key); };
}

QObject* Form::find_control(const QString& name) const { return findChild<QObject*>(name); }

void Form::missing_control(const char* name) const {
    std::fprintf(stderr, "%s has no control %s\n", qPrintable(objectName()), name);
    std::abort();
}

void Form::set_tab_order(std::initializer_list<const char*> names) {
    QWidget* previous = nullptr;
    for (const char* n : names) {
        auto* w = findChild<QWidget*>(QString::fromLatin1(n));
        if (!w) missing_control(n);
        if (previous) setTabOrder(previous, w);
        else first_focus_ = w;
        previous = w;
    }
}

void Form::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (shown_before_) return;
    shown_before_ = true;
    canvas_->setGeometry(rect());
    if (first_focus_) first_focus_->setFocus();
    schedule_paint();
}

void Form::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    canvas_->setGeometry(rect());
}

// Several resizes while a window opens give one repaint.
void Form::schedule_paint() {
    if (paint_scheduled_ || !shown_before_) return;
    paint_scheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        paint_scheduled_ = false;
        Form_Paint();
    });
}

}  // namespace forms

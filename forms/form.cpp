#include "forms/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

#include "common/key_filter.h"
#include "common/number_reading.h"
#include "common/plain_number.h"
#include "forms/control_factory.h"
#include "forms/pending_work.h"
#include "forms/run_mode.h"
#include "forms/vector_state.h"

namespace forms {

Form::Form(const FormSpec& description, const std::vector<ControlSpec>& controls)
    : back_(description.back == kDefaultColour ? common::palette::button_face : description.back) {
    const common::RandomSource program_random = common::platform_random();
    generator_ = driven() ? &scripted_draws_ : &program_random.generator;
    clock_ = driven() ? static_cast<common::Clock*>(&scripted_clock_) : &program_random.clock;
    setObjectName(QString::fromLatin1(description.name));
    setWindowTitle(qtext(description.caption));
    setFont(make_font(description.font));
    if (description.icon) setWindowIcon(QIcon(QPixmap::fromImage(description.icon())));
    // The controls take the system's colours whatever the window's colour,
    // which only its surface shows.
    QPalette system = palette();
    system.setColor(QPalette::Window, to_qcolor(common::palette::button_face));
    setPalette(system);

    canvas_ = new Canvas(this);
    canvas_->setObjectName(QStringLiteral("canvas"));
    canvas_->set_back_colour(back_);
    canvas_->set_fore_colour(description.fore == kDefaultColour ? common::palette::button_text : description.fore);
    if (description.background) canvas_->set_background_picture(description.background());
    canvas_->on_mouse_down = [this](int b, int s, double x, double y) { Form_MouseDown(b, s, x, y); };
    canvas_->on_mouse_up = [this](int b, int s, double x, double y) { Form_MouseUp(b, s, x, y); };
    canvas_->on_pass_end = [this] {
        if (close_after_pass_) close_after_pass();
    };
    canvas_->installEventFilter(this);

    for (const ControlSpec& c : controls) build(c);
    canvas_->lower();
    resize(normal_size());
    canvas_->setGeometry(rect());
}

// The normal size holds every control with a margin as wide as the gap the
// controls leave at the top left, within the screen's free area.
QSize Form::normal_size() const {
    QRect held;
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != canvas_) held |= w->geometry();
    QSize size(std::max(held.right() + 1 + std::max(held.left(), 8), 320),
               std::max(held.bottom() + 1 + std::max(held.top(), 8), 240));
    if (const QScreen* s = screen()) size = size.boundedTo(s->availableGeometry().size());
    return size;
}

void Form::build(const ControlSpec& s) {
    QWidget* parent = s.container ? static_cast<QWidget*>(&control<Frame>(s.container)) : this;
    make_control(s, *this, *parent, font());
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

void Form::set_tab_order(std::span<const char* const> names) {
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
    canvas_->setGeometry(rect());
    if (shown_before_) return;
    shown_before_ = true;
    if (first_focus_) first_focus_->setFocus();
}

// The first repaint waits for the window to be on the screen at its size:
// a window manager maximises a window before it first shows, and where there
// is none the window is sized to the screen here.
bool Form::eventFilter(QObject* watched, QEvent* e) {
    if (watched == canvas_ && e->type() == QEvent::Paint && painted_size_.isEmpty() && !paint_.pending()) {
        fill_screen_if_not_maximised();
        paint_.request();
    }
    return false;
}

void Form::fill_screen_if_not_maximised() {
    const QScreen* s = screen();
    if (!s || !isMaximized() || size() != normal_size()) return;
    const QRect available = s->availableGeometry();
    if (available.size() != size()) setGeometry(available);
}

void Form::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    canvas_->setGeometry(rect());
    if (!painted_size_.isEmpty() && (width() > painted_size_.width() || height() > painted_size_.height()))
        paint_.request();
}

void Form::run_scheduled_paint() {
    if (!paint_.pending()) return;
    paint_.done();
    painted_size_ = painted_size_.expandedTo(size());
    clear_wide_vector_state();  // the event loop's painting may have left it set
    Form_Paint();
}

// A window closes with its timers stopped. Closed during a paced pass, it
// leaves the screen at once and closes when the pass has returned.
void Form::closeEvent(QCloseEvent* e) {
    for (Timer* t : findChildren<Timer*>(Qt::FindDirectChildrenOnly)) t->set_enabled(false);
    if (canvas_->in_pass()) {
        canvas_->end_pass();
        close_after_pass_ = true;
        hide();
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
    closed_ = e->isAccepted();
}

// The toolkit ends the program when a visible window closes and no other is
// left; this one was hidden when the user closed it, so that check is made
// here.
void Form::close_after_pass() {
    close();
    if (!QGuiApplication::quitOnLastWindowClosed()) return;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<Form*>(w) && w->isVisible()) return;
    QCoreApplication::quit();
}

}  // namespace forms

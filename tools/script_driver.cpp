#include "tools/script_driver.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <charconv>
#include <map>
#include <sstream>

#include "forms/windows.h"
#include "tools/process_locale.h"

namespace tools {
namespace {

void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

std::string twips_text(float v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string colour_text(common::Colour c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "&H%08X", c);
    return buf;
}

const char* kind_name(forms::Primitive::Kind k) {
    switch (k) {
        case forms::Primitive::Kind::Point: return "point";
        case forms::Primitive::Kind::Line: return "line";
        case forms::Primitive::Kind::Circle: return "circle";
        case forms::Primitive::Kind::Text: return "text";
    }
    return "?";
}

void send_key(QWidget* target, QChar c) {
    int key = c.unicode();
    if (c.isLetter() && c.unicode() < 128) key = c.toUpper().unicode();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::sendEvent(target, &release);
}

void send_click(QWidget* target, QPointF at) {
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::sendEvent(target, &release);
}

// Key presses into a box: its text is selected first, so typing replaces it.
void type_into(QLineEdit* box, const QString& text) {
    box->selectAll();
    for (QChar c : text) send_key(box, c);
}

}  // namespace

void close_all_windows() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<forms::Form*>(w)) w->close();
    settle();
}

ScriptDriver::ScriptDriver(std::ostream& out, std::ostream& err) : out_(out), err_(err) {
    forms::Canvas::record_new_canvases(true);
}

bool ScriptDriver::run(std::istream& script) {
    std::string line;
    while (std::getline(script, line))
        if (!run_line(line)) return false;
    return true;
}

bool ScriptDriver::run_line(const std::string& raw) {
    std::string line = raw;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') return true;

    const std::size_t verb_end = line.find(' ');
    const std::string verb = line.substr(0, verb_end);
    const std::string rest = verb_end == std::string::npos ? "" : line.substr(verb_end + 1);
    const std::size_t target_end = rest.find(' ');
    const std::string target = rest.substr(0, target_end);
    const std::string argument = target_end == std::string::npos ? "" : rest.substr(target_end + 1);
    const QString text = QString::fromStdString(argument);

    const auto fail = [&](const std::string& why) {
        err_ << why << ": " << line << '\n';
        return false;
    };

    if (verb == "program") {
        if (!forms::has_program(target)) return fail("unknown program");
        close_all_windows();
        forms::set_current_program(target);
        if (!forms::open_start_window()) return fail("program has no start-up window");
        settle();
        return true;
    }
    if (verb == "locale") {
        set_process_locale(target);
        return true;
    }
    if (verb == "open") {
        if (!forms::open_window(target.c_str())) return fail("unknown window");
        settle();
        return true;
    }

    const std::size_t dot = target.find('.');
    const std::string form_name = target.substr(0, dot);
    const std::string control_name = dot == std::string::npos ? "" : target.substr(dot + 1);
    forms::Form* form = forms::find_window(form_name);
    if (!form) return fail("unknown window");

    if (verb == "paint") {
        form->Form_Paint();
        settle();
        return true;
    }
    if (verb == "close") {
        form->close();
        settle();
        return true;
    }
    if (verb == "canvas" || verb == "dump") {
        const auto& recorded = form->canvas().recorded();
        if (verb == "dump") {
            for (const forms::Primitive& p : recorded) {
                out_ << kind_name(p.kind);
                switch (p.kind) {
                    case forms::Primitive::Kind::Point:
                        out_ << ' ' << twips_text(p.a) << ' ' << twips_text(p.b) << ' ' << colour_text(p.colour);
                        break;
                    case forms::Primitive::Kind::Line:
                        out_ << ' ' << twips_text(p.a) << ' ' << twips_text(p.b) << ' ' << twips_text(p.c) << ' '
                             << twips_text(p.d) << ' ' << colour_text(p.colour);
                        break;
                    case forms::Primitive::Kind::Circle:
                        out_ << ' ' << twips_text(p.a) << ' ' << twips_text(p.b) << ' ' << twips_text(p.c) << ' '
                             << colour_text(p.colour);
                        break;
                    case forms::Primitive::Kind::Text:
                        out_ << ' ' << twips_text(p.a) << ' ' << twips_text(p.b) << " «" << p.text.toStdString() << "»";
                        break;
                }
                out_ << '\n';
            }
            return true;
        }
        std::map<std::pair<int, common::Colour>, long> counts;
        for (const forms::Primitive& p : recorded) ++counts[{static_cast<int>(p.kind), p.colour}];
        for (const auto& [key, count] : counts)
            out_ << form_name << ".canvas " << kind_name(static_cast<forms::Primitive::Kind>(key.first)) << ' '
                 << colour_text(key.second) << ' ' << count << '\n';
        return true;
    }
    if (verb == "shot") {
        settle();
        if (!form->grab().save(text))
            return fail("cannot write picture");
        return true;
    }
    if (verb == "click" && control_name.empty()) {
        std::istringstream xy(argument);
        double x = 0, y = 0;
        if (!(xy >> x >> y)) return fail("click needs X Y");
        send_click(&form->canvas(), QPointF(x * forms::pixels_per_twip(), y * forms::pixels_per_twip()));
        settle();
        return true;
    }
    if (verb == "print" && control_name.empty()) {
        out_ << form_name << "=«" << form->windowTitle().toStdString() << "»\n";
        return true;
    }

    QObject* control = form->find_control(QString::fromStdString(control_name));
    if (!control || control_name.empty()) return fail("unknown control");

    if (verb == "print") {
        out_ << target << "=«" << forms::control_text(control).toStdString() << "»\n";
        return true;
    }
    if (verb == "type" || verb == "edit") {
        QLineEdit* box = qobject_cast<QLineEdit*>(control);
        if (auto* combo = qobject_cast<QComboBox*>(control)) box = combo->lineEdit();
        if (!box) return fail("not an entry box");
        type_into(box, text);
        settle();
        return true;
    }
    if (verb == "paste") {
        if (auto* box = qobject_cast<QLineEdit*>(control)) box->setText(text);
        else if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->isEditable()) combo->setEditText(text);
        else return fail("not an entry box");
        settle();
        return true;
    }
    if (verb == "choose") {
        auto* combo = qobject_cast<forms::ComboBox*>(control);
        if (!combo) return fail("not a list");
        const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < 0) return fail("no such item");
        combo->choose(index);
        settle();
        return true;
    }
    if (verb == "click") {
        if (auto* button = qobject_cast<QAbstractButton*>(control)) button->click();
        else if (auto* widget = qobject_cast<QWidget*>(control)) send_click(widget, QPointF(widget->width() / 2.0, widget->height() / 2.0));
        else return fail("not clickable");
        settle();
        return true;
    }
    if (verb == "key") {
        auto* bar = qobject_cast<forms::ScrollBar*>(control);
        std::istringstream words(argument);
        std::string direction;
        int code = 0;
        if (!bar || !(words >> direction >> code) || (direction != "down" && direction != "up"))
            return fail("key needs a scroll bar, down or up, and a code");
        auto& handler = direction == "down" ? bar->on_key_down : bar->on_key_up;
        if (handler) handler(code, 0);
        settle();
        return true;
    }
    if (verb == "scroll") {
        auto* bar = qobject_cast<forms::ScrollBar*>(control);
        if (!bar) return fail("not a scroll bar");
        bar->set_value(std::atoi(argument.c_str()));
        settle();
        return true;
    }
    if (verb == "tick") {
        auto* timer = qobject_cast<forms::Timer*>(control);
        if (!timer) return fail("not a timer");
        const int n = argument.empty() ? 1 : std::atoi(argument.c_str());
        for (int i = 0; i < n; ++i) timer->tick();
        settle();
        return true;
    }
    return fail("unknown verb");
}

}  // namespace tools

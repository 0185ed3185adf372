/*
 * Takes each script line apart into a Command, resolves the window and control its verb needs, and
 * dispatches through a static verb table to one member per verb. Members that change windows end
 * with settle(), so pending work and each shown window's first repaint are done before the next
 * line runs. Presses, keys, typing and choosing go through the input_ member, whose non-empty
 * reply is a refusal reported as a fault. Records go to the output stream, and faults go to the
 * error stream as "why: line". The first fault stops run.
 */
#include "tools/script_driver.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>
#include <charconv>
#include <cmath>
#include <sstream>
#include <vector>

#include "forms/pending_work.h"
#include "forms/windows.h"
#include "tools/process_locale.h"

namespace tools {
namespace {

// Runs the event loop until the windows have done their work. A window system
// that puts a shown window on the screen later than asked (an X server) is
// waited for, so that each shown window has had its first repaint.
void settle() {
    forms::settle();
    // The wait call comes first in the || so every unexposed window is waited for, even after an
    // earlier one succeeded; the second forms::settle runs whatever those first repaints queued.
    bool waited = false;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<forms::Form*>(window) && window->isVisible() && !window->windowHandle()->isExposed())
            waited = QTest::qWaitForWindowExposed(window) || waited;
    if (waited) forms::settle();
}

// Without a precision, to_chars writes the shortest text that reads back as the same float, with
// no locale: 1500.5f gives "1500.5" and 2.0f gives "2".
std::string twips_text(float v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Eight upper-case hex digits, zero-padded: a colour of 255 gives "&H000000FF", as the tests'
// canvas lines show.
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
    // Reached only for a Kind value outside the four cases.
    return "?";
}

// The numbers of a text, read without the locale; false if any word is not one.
template <class T>
bool read_numbers(const std::string& text, std::vector<T>& numbers) {
    // Words split on whitespace, and from_chars must use the whole word: for int, "12x", "1.5" and
    // "+5" are all refused. An empty text returns true with nothing added, so callers check the
    // count; on false, numbers read before the bad word stay in the vector.
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        T v{};
        const auto r = std::from_chars(word.data(), word.data() + word.size(), v);
        if (r.ec != std::errc() || r.ptr != word.data() + word.size()) return false;
        numbers.push_back(v);
    }
    return true;
}

// Rounded to the nearest whole twip, halves away from zero: a quotient of 1499.5 gives 1500.
long twips_of(int pixels) { return std::lround(pixels / forms::pixels_per_twip()); }

bool is_place(const std::string& name) { return name == "Left" || name == "Top" || name == "Width" || name == "Height"; }

// A control's property as the old toolkit read it: places in twips, colours
// as &H00BBGGRR, values as whole numbers. Empty for one it does not have.
std::string property_text(const QObject* control, const std::string& property) {
    const auto* w = qobject_cast<const QWidget*>(control);
    // A control that is not a QWidget has no property here, so print reports it as unknown.
    if (!w) return {};
    // Shapes give Top and Height from their own stored twips, in shortest float form, rather than
    // from pixel-rounded geometry; their Left and Width fall through to the widget below.
    if (const auto* shape = qobject_cast<const forms::Shape*>(control)) {
        if (property == "Top") return twips_text(static_cast<float>(shape->top_twips()));
        if (property == "Height") return twips_text(static_cast<float>(shape->height_twips()));
    }
    // The window itself reaches here for `print FORM.Width` and the like, since run_line makes the
    // form the control.
    if (property == "Left") return std::to_string(twips_of(w->x()));
    if (property == "Top") return std::to_string(twips_of(w->y()));
    if (property == "Width") return std::to_string(twips_of(w->width()));
    if (property == "Height") return std::to_string(twips_of(w->height()));
    // A scroll bar gives its value and a checkable button 1 or 0; any other control falls through
    // to empty.
    if (property == "Value") {
        if (auto* b = qobject_cast<const forms::ScrollBar*>(control)) return std::to_string(b->value());
        if (auto* c = qobject_cast<const QAbstractButton*>(control); c && c->isCheckable())
            return std::to_string(c->isChecked() ? 1 : 0);
    }
    // Only these four kinds have a BackColor; any other control gives empty.
    if (property == "BackColor") {
        if (auto* b = qobject_cast<const forms::Button*>(control)) return colour_text(b->back_colour());
        if (auto* c = qobject_cast<const forms::CheckBox*>(control)) return colour_text(c->back_colour());
        if (auto* l = qobject_cast<const forms::Label*>(control)) return colour_text(l->back_colour());
        if (auto* f = qobject_cast<const forms::Frame*>(control)) return colour_text(f->back_colour());
    }
    return {};
}

}  // namespace

void close_all_windows() {
    // Only Form windows are closed; the list is a copy, so closing while walking it is fine.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<forms::Form*>(w)) w->close();
    // Running the loop lets closed windows, whose deletion waits for it, actually go.
    settle();
}

ScriptDriver::ScriptDriver(std::ostream& out, std::ostream& err, std::unique_ptr<InputPath> input)
    : out_(out), err_(err), input_(std::move(input)) {
    // Turned on before any program line runs, so the start window that `program` opens records its
    // start-up drawing too.
    forms::Canvas::record_new_canvases(true);
}

const std::map<std::string, ScriptDriver::Verb>& ScriptDriver::verbs() {
    // Built once, on the first call. Needs tells run_line how much of the target must resolve:
    // Nothing keeps it as text (a program, locale or window name), Window needs an open window,
    // and Control also a control. "edit" and "type" share one member.
    static const std::map<std::string, Verb> table{
        {"program", {Needs::Nothing, &ScriptDriver::program}},  {"locale", {Needs::Nothing, &ScriptDriver::locale}},
        {"open", {Needs::Nothing, &ScriptDriver::open}},        {"paint", {Needs::Window, &ScriptDriver::paint}},
        {"close", {Needs::Window, &ScriptDriver::close}},       {"canvas", {Needs::Window, &ScriptDriver::canvas}},
        {"dump", {Needs::Window, &ScriptDriver::dump}},         {"mark", {Needs::Window, &ScriptDriver::mark}},
        {"shot", {Needs::Window, &ScriptDriver::shot}},         {"print", {Needs::Window, &ScriptDriver::print}},
        {"click", {Needs::Window, &ScriptDriver::click}},       {"advance", {Needs::Window, &ScriptDriver::advance}},
        {"random", {Needs::Window, &ScriptDriver::random}},     {"clock", {Needs::Window, &ScriptDriver::clock}},
        {"type", {Needs::Control, &ScriptDriver::type}},        {"edit", {Needs::Control, &ScriptDriver::type}},
        {"paste", {Needs::Control, &ScriptDriver::paste}},      {"choose", {Needs::Control, &ScriptDriver::choose}},
        {"key", {Needs::Control, &ScriptDriver::key}},          {"focus", {Needs::Control, &ScriptDriver::focus}},
        {"scroll", {Needs::Control, &ScriptDriver::scroll}},    {"tick", {Needs::Control, &ScriptDriver::tick}},
    };
    return table;
}

bool ScriptDriver::run(std::istream& script) {
    // Lines are read one at a time, so after a fault the rest stay unread in the stream.
    std::string line;
    while (std::getline(script, line))
        if (!run_line(line)) return false;
    return true;
}

bool ScriptDriver::fail(const Command& c, const std::string& why) {
    // Gives, for example, "unknown verb: frobnicate Form1"; it always returns false, so each
    // action can `return fail(...)`.
    err_ << why << ": " << c.line << '\n';
    return false;
}

bool ScriptDriver::run_line(const std::string& raw) {
    Command c;
    c.line = raw;
    // A CR left by a CRLF script is dropped, so the last word matches. A line of only spaces is
    // not empty and fails as an unknown verb.
    if (!c.line.empty() && c.line.back() == '\r') c.line.pop_back();
    if (c.line.empty() || c.line[0] == '#') return true;

    // The verb runs to the first space, the target to the next, and the argument is all the rest
    // with its spaces kept: "key Form15.Command1 down 13" gives key, Form15.Command1 and "down
    // 13". Two spaces in a row make an empty target.
    const std::size_t verb_end = c.line.find(' ');
    c.verb = c.line.substr(0, verb_end);
    const std::string rest = verb_end == std::string::npos ? "" : c.line.substr(verb_end + 1);
    const std::size_t target_end = rest.find(' ');
    c.target = rest.substr(0, target_end);
    c.argument = target_end == std::string::npos ? "" : rest.substr(target_end + 1);

    const auto verb = verbs().find(c.verb);
    if (verb == verbs().end()) return fail(c, "unknown verb");
    if (verb->second.needs != Needs::Nothing) {
        // "Form1.Label1.Left" splits into Form1, Label1 and Left; anything after the second dot
        // stays whole in the property.
        const std::size_t dot = c.target.find('.');
        c.form_name = c.target.substr(0, dot);
        if (dot != std::string::npos) {
            const std::string path = c.target.substr(dot + 1);
            const std::size_t property_dot = path.find('.');
            c.control_name = path.substr(0, property_dot);
            if (property_dot != std::string::npos) c.property = path.substr(property_dot + 1);
        }
        // A window that is not open now is a fault, even one the program has.
        c.form = forms::find_window(c.form_name);
        if (!c.form) return fail(c, "unknown window");
        if (!c.control_name.empty()) {
            c.control = c.form->find_control(QString::fromStdString(c.control_name));
            // A window's own place and size: `print FORM.Width`.
            if (!c.control && c.property.empty() && is_place(c.control_name)) {
                c.control = c.form;
                c.property = c.control_name;
            }
            // A name that is neither a control nor a place fails here, so Window verbs such as
            // print also refuse FORM.Label99.
            if (!c.control) return fail(c, "unknown control");
        }
        // A bare FORM target reaches here with no control, which Control verbs refuse.
        if (verb->second.needs == Needs::Control && !c.control) return fail(c, "unknown control");
    }
    // The action's result is the line's result.
    return (this->*verb->second.action)(c);
}

bool ScriptDriver::program(const Command& c) {
    if (!forms::has_program(c.target)) return fail(c, "unknown program");
    // Every window is closed first, so a program line always starts its start window afresh; the
    // settle after it lets start-up repainting finish before the script's next line.
    close_all_windows();
    forms::set_current_program(c.target);
    forms::open_start_window();
    settle();
    return true;
}

bool ScriptDriver::locale(const Command& c) {
    set_process_locale(c.target);
    return true;
}

bool ScriptDriver::open(const Command& c) {
    // Checked against the current program first, because open_window ends the process for a window
    // not linked in.
    if (!forms::has_window(forms::current_program(), c.target)) return fail(c, "unknown window");
    forms::open_window(c.target.c_str());
    settle();
    return true;
}

bool ScriptDriver::paint(const Command& c) {
    // The window's paint handler is called directly, as a repaint would call it.
    c.form->Form_Paint();
    settle();
    return true;
}

bool ScriptDriver::close(const Command& c) {
    c.form->close();
    // Settling lets the closed window go before the next line, so later lines find it no more.
    settle();
    return true;
}

bool ScriptDriver::canvas(const Command& c) {
    // Counts recorded primitives by kind and colour. The map prints them sorted by the kind's
    // numeric value, then by colour; when nothing is recorded, nothing is printed.
    std::map<std::pair<int, common::Colour>, long> counts;
    for (const forms::Primitive& p : c.form->canvas().recorded()) ++counts[{static_cast<int>(p.kind), p.colour}];
    for (const auto& [key, count] : counts)
        out_ << c.form_name << ".canvas " << kind_name(static_cast<forms::Primitive::Kind>(key.first)) << ' '
             << colour_text(key.second) << ' ' << count << '\n';
    return true;
}

bool ScriptDriver::dump(const Command& c) {
    const forms::Canvas& canvas = c.form->canvas();
    const auto& recorded = canvas.recorded();
    // One line per primitive, in drawing order: kind, a and b, then a colour for a point; c, d and
    // a colour for a line; c and a colour for a circle; the recorded string in «» for text.
    for (std::size_t i = 0; i < recorded.size(); ++i) {
        const forms::Primitive& p = recorded[i];
        out_ << kind_name(p.kind) << ' ' << twips_text(p.a) << ' ' << twips_text(p.b);
        switch (p.kind) {
            case forms::Primitive::Kind::Point: out_ << ' ' << colour_text(p.colour); break;
            case forms::Primitive::Kind::Line:
                out_ << ' ' << twips_text(p.c) << ' ' << twips_text(p.d) << ' ' << colour_text(p.colour);
                break;
            case forms::Primitive::Kind::Circle: out_ << ' ' << twips_text(p.c) << ' ' << colour_text(p.colour); break;
            case forms::Primitive::Kind::Text: out_ << " «" << canvas.recorded_text(i).toStdString() << "»"; break;
        }
        out_ << '\n';
    }
    return true;
}

bool ScriptDriver::mark(const Command& c) {
    // Later canvas and dump lines see only what is drawn after this mark.
    c.form->canvas().mark();
    return true;
}

bool ScriptDriver::shot(const Command& c) {
    // Settling first puts any pending repaint into the picture; the argument is the file path, and
    // QPixmap::save picks the format from its suffix.
    settle();
    if (!c.form->grab().save(QString::fromStdString(c.argument))) return fail(c, "cannot write picture");
    return true;
}

bool ScriptDriver::print(const Command& c) {
    // A bare FORM prints the window title, FORM.CONTROL prints the control's text, and a property
    // goes through property_text: "Form1.Label1=«ONDAVERA.»".
    if (!c.control) {
        out_ << c.form_name << "=«" << c.form->windowTitle().toStdString() << "»\n";
        return true;
    }
    if (c.property.empty()) {
        out_ << c.target << "=«" << forms::control_text(c.control).toStdString() << "»\n";
        return true;
    }
    const std::string value = property_text(c.control, c.property);
    // An empty value stands for a property the control lacks, so no property can print as empty.
    if (value.empty()) return fail(c, "unknown property");
    out_ << c.target << "=«" << value << "»\n";
    return true;
}

// `click FORM X Y` presses whatever lies under the point: a control, or the
// window's surface where shapes and lines let the press through.
bool ScriptDriver::click(const Command& c) {
    std::string refused;
    // A named control is clicked through input_, which may refuse it with a reason that becomes
    // the fault.
    if (c.control) {
        auto* widget = qobject_cast<QWidget*>(c.control);
        if (!widget) return fail(c, "not clickable");
        refused = input_.click(*widget);
    } else {
        std::vector<double> xy;
        // Exactly two numbers, in twips, fractions allowed; they become window pixels, which
        // toPoint rounds to the nearest pixel.
        if (!read_numbers(c.argument, xy) || xy.size() != 2) return fail(c, "click needs X Y");
        const QPointF at(xy[0] * forms::pixels_per_twip(), xy[1] * forms::pixels_per_twip());
        refused = input_.click_at(*c.form, at.toPoint());
    }
    if (!refused.empty()) return fail(c, refused);
    settle();
    return true;
}

// Serves both "type" and "edit"; the argument's text goes through input_, which decides whether
// the control takes it.
bool ScriptDriver::type(const Command& c) {
    auto* widget = qobject_cast<QWidget*>(c.control);
    if (!widget) return fail(c, "not an entry box");
    if (std::string refused = input_.type(*widget, QString::fromStdString(c.argument)); !refused.empty())
        return fail(c, refused);
    settle();
    return true;
}

// Bypasses the input path: the text is set in one step without key events, and a control a user
// could not reach still takes it. Only line edits and editable combo boxes are accepted.
bool ScriptDriver::paste(const Command& c) {
    const QString text = QString::fromStdString(c.argument);
    if (auto* box = qobject_cast<QLineEdit*>(c.control)) box->setText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(c.control); combo && combo->isEditable()) combo->setEditText(text);
    else return fail(c, "not an entry box");
    settle();
    return true;
}

bool ScriptDriver::choose(const Command& c) {
    auto* combo = qobject_cast<forms::ComboBox*>(c.control);
    if (!combo) return fail(c, "not a list");
    // The item must match exactly and case-sensitively; the first match is chosen through input_.
    const int index = combo->findText(QString::fromStdString(c.argument), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) return fail(c, "no such item");
    if (std::string refused = input_.choose(*combo, index); !refused.empty()) return fail(c, refused);
    settle();
    return true;
}

// `key FORM.CONTROL down|up CODE [SHIFT]`: a key event with the old key code
// and shift state (1 Shift, 2 Ctrl, 4 Alt), to the control holding the focus:
// a control that lacks it takes it first as a user's Tab would bring it.
bool ScriptDriver::key(const Command& c) {
    auto* widget = qobject_cast<QWidget*>(c.control);
    std::istringstream words(c.argument);
    std::string direction, rest;
    // The direction is the first word and the rest must hold one or two numbers, a code and an
    // optional shift state. With no words at all, rest stays empty and the check below fails.
    std::getline(words >> direction, rest);
    std::vector<int> numbers;
    if (!widget || (direction != "down" && direction != "up") || !read_numbers(rest, numbers) || numbers.empty() ||
        numbers.size() > 2)
        return fail(c, "key needs a control, down or up, a code and a shift state");
    const int code = numbers[0];
    const int qt_key = forms::qt_key_of(code);
    // A key Qt reads as Return types "\r", printable ASCII codes 32 to 126 type their own
    // character, and any other key types nothing.
    const QString text = qt_key == Qt::Key_Return ? QStringLiteral("\r")
                         : code >= 32 && code < 127 ? QString(QChar(code))
                                                    : QString();
    // Qt reads a modifier key's own bit reversed (a Ctrl press comes with Ctrl
    // not yet down), so it is given reversed to read as the script says.
    Qt::KeyboardModifiers modifiers = forms::qt_modifiers_of(numbers.size() > 1 ? numbers[1] : 0);
    // For example, a Shift key sent with shift state 1 reaches Qt with no Shift bit, and with
    // state 0 it reaches Qt with the bit set.
    if (qt_key == Qt::Key_Shift) modifiers ^= Qt::ShiftModifier;
    if (qt_key == Qt::Key_Control) modifiers ^= Qt::ControlModifier;
    if (qt_key == Qt::Key_Alt) modifiers ^= Qt::AltModifier;
    if (std::string refused = input_.key(*widget, qt_key, modifiers, text, direction == "down"); !refused.empty())
        return fail(c, refused);
    settle();
    return true;
}

bool ScriptDriver::focus(const Command& c) {
    auto* widget = qobject_cast<QWidget*>(c.control);
    if (!widget) return fail(c, "not a control that takes the focus");
    // The settle after it lets any work the focus change queued run before the next line.
    forms::give_focus(*widget);
    settle();
    return true;
}

bool ScriptDriver::scroll(const Command& c) {
    auto* bar = qobject_cast<forms::ScrollBar*>(c.control);
    std::vector<int> value;
    // Exactly one whole number, set straight on the bar rather than through the input path.
    if (!bar || !read_numbers(c.argument, value) || value.size() != 1) return fail(c, "scroll needs a scroll bar and a value");
    bar->set_value(value[0]);
    settle();
    return true;
}

bool ScriptDriver::tick(const Command& c) {
    auto* timer = qobject_cast<forms::Timer*>(c.control);
    std::vector<int> n;
    if (!timer || !read_numbers(c.argument, n) || n.size() > 1) return fail(c, "tick needs a timer and a count");
    // No count means one tick, and a count of 0 or below runs none. Settling comes once, after all
    // the ticks, not between them.
    for (int i = 0, times = n.empty() ? 1 : n[0]; i < times; ++i) timer->tick();
    settle();
    return true;
}

bool ScriptDriver::advance(const Command& c) {
    std::vector<int> ms;
    // Exactly one whole number of milliseconds, not negative, handed to the window's advance.
    if (!read_numbers(c.argument, ms) || ms.size() != 1 || ms[0] < 0) return fail(c, "advance needs milliseconds");
    c.form->advance(ms[0]);
    settle();
    return true;
}

bool ScriptDriver::random(const Command& c) {
    std::vector<float> draws;
    if (!read_numbers(c.argument, draws) || draws.empty()) return fail(c, "random needs draws");
    // Every draw is checked before any is queued, so one bad draw leaves the queue unchanged. The
    // negated test also refuses "nan", which from_chars reads.
    for (float v : draws)
        if (!(v >= 0 && v < 1)) return fail(c, "a draw lies in [0, 1)");
    // Queued in script order.
    for (float v : draws) c.form->scripted_draws().queue(v);
    return true;
}

bool ScriptDriver::clock(const Command& c) {
    std::vector<double> seconds;
    // from_chars reads "inf" and "nan", so isfinite refuses them here.
    if (!read_numbers(c.argument, seconds) || seconds.size() != 1 || !std::isfinite(seconds[0]))
        return fail(c, "clock needs seconds");
    c.form->scripted_clock().set(seconds[0]);
    return true;
}

}  // namespace tools

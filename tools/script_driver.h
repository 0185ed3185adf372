#pragma once
#include <istream>
#include <map>
#include <memory>
#include <ostream>
#include <string>

#include "tools/input_path.h"
#include "tools/user_input.h"

class QObject;
class QWidget;

namespace forms {
class Form;
}

namespace tools {

// Runs a program's windows from script lines, one command a line, acting as
// a user would: every press, release and key of `click`, `type`, `edit`,
// `key` and `choose` goes through the input path to the window, and a control
// a user could not reach (disabled, hidden, covered) refuses them. The verbs
// are listed in the README. Records go to `out`, one a
// line; a fault goes to `err` in one line. Timers never fire by themselves:
// the driver runs the windows in driven mode (see forms/run_mode.h).
class ScriptDriver {
public:
    // Every window's surface records what it draws from now on.
    ScriptDriver(std::ostream& out, std::ostream& err, std::unique_ptr<InputPath> input = window_system_input());
    bool run_line(const std::string& line);
    // Runs lines until the end or the first fault; false on a fault.
    bool run(std::istream& script);

    // One script line taken apart: VERB TARGET ARGUMENT, the target read as
    // FORM, FORM.CONTROL or FORM.CONTROL.PROPERTY.
    struct Command {
        std::string line, verb, target, argument;
        std::string form_name, control_name, property;
        forms::Form* form = nullptr;
        QObject* control = nullptr;
    };

private:
    enum class Needs { Nothing, Window, Control };
    using Action = bool (ScriptDriver::*)(const Command&);
    struct Verb {
        Needs needs;
        Action action;
    };
    static const std::map<std::string, Verb>& verbs();

    bool fail(const Command& c, const std::string& why);

    bool program(const Command& c);
    bool locale(const Command& c);
    bool open(const Command& c);
    bool paint(const Command& c);
    bool close(const Command& c);
    bool canvas(const Command& c);
    bool dump(const Command& c);
    bool mark(const Command& c);
    bool shot(const Command& c);
    bool print(const Command& c);
    bool click(const Command& c);
    bool type(const Command& c);
    bool paste(const Command& c);
    bool choose(const Command& c);
    bool key(const Command& c);
    bool focus(const Command& c);
    bool scroll(const Command& c);
    bool tick(const Command& c);
    bool advance(const Command& c);
    bool random(const Command& c);
    bool clock(const Command& c);

    std::ostream& out_;
    std::ostream& err_;
    UserInput input_;
};

// Closes every open window and lets them go.
void close_all_windows();

}  // namespace tools

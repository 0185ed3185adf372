#pragma once
#include <istream>
#include <ostream>
#include <string>

namespace tools {

// Runs a program's windows from script lines, one command a line:
//   program NAME | locale NAME | open FORM | close FORM | paint FORM
//   type FORM.CONTROL TEXT | paste FORM.CONTROL TEXT
//   choose FORM.CONTROL ITEM | edit FORM.CONTROL TEXT
//   click FORM.CONTROL | click FORM X Y | key FORM.CONTROL down|up CODE
//   scroll FORM.CONTROL VALUE | tick FORM.TIMER [N]
//   print FORM.CONTROL | canvas FORM | dump FORM | shot FORM FILE.png
// Records go to `out`, one a line; a fault goes to `err` in one line.
class ScriptDriver {
public:
    ScriptDriver(std::ostream& out, std::ostream& err);
    // Every window's surface records what it draws from now on.
    bool run_line(const std::string& line);
    // Runs lines until the end or the first fault; false on a fault.
    bool run(std::istream& script);

private:
    std::ostream& out_;
    std::ostream& err_;
};

// Closes every open window and lets them go.
void close_all_windows();

}  // namespace tools

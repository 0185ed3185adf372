/*
 * Registers the five console programs. Each one is a ConsoleWindow fixed to one ConsoleBuild
 * constant, so the window registry can make it with a default constructor.
 */
#include "demonstrator/console_build.h"
#include "demonstrator/console_window.h"
#include "forms/windows.h"

namespace demonstrator {
namespace {

// The console in one build, made as the window registry makes windows.
template <const ConsoleBuild& kBuild>
class ConsoleOf : public ConsoleWindow {
public:
    // The build is a reference template parameter, so each constant gets its own class, and the
    // constructor needs no argument.
    ConsoleOf() : ConsoleWindow(kBuild) {}
};

}  // namespace

// Each program names "Form1" as its window and binds it to the console of its build.
FORMS_PROGRAM("neptira", "Form1");
FORMS_WINDOW("neptira", "Form1", ConsoleOf<kNeptira>);
FORMS_PROGRAM("neptira_b", "Form1");
FORMS_WINDOW("neptira_b", "Form1", ConsoleOf<kNeptiraB>);
FORMS_PROGRAM("neptira_c", "Form1");
FORMS_WINDOW("neptira_c", "Form1", ConsoleOf<kNeptiraC>);
FORMS_PROGRAM("neptira_d", "Form1");
FORMS_WINDOW("neptira_d", "Form1", ConsoleOf<kNeptiraD>);
FORMS_PROGRAM("vavodera", "Form1");
FORMS_WINDOW("vavodera", "Form1", ConsoleOf<kVavodera>);

}  // namespace demonstrator

#pragma once
#include <string>
#include <vector>

#include "forms/form.h"

namespace forms {

using WindowFactory = Form* (*)();

// Each program names its windows and its start-up window; window modules
// register themselves with the macros below.
bool register_window(const char* program, const char* name, WindowFactory make);
bool register_program(const char* program, const char* start_window);

std::vector<std::string> program_names();
bool has_program(const std::string& program);
bool has_window(const std::string& program, const std::string& name);
std::vector<std::string> window_names(const std::string& program);

// The program whose windows open_window opens.
void set_current_program(const std::string& program);
const std::string& current_program();

// Opens a window of the current program: created from its description and
// shown maximised the first time, brought to the front unchanged afterwards.
// A window the user closed is created afresh next time. A window the program
// does not have is a fault of its build: the program says which on standard
// error and ends at once.
Form* open_window(const char* name);

// Opens the current program's start-up window; a program not linked in ends
// the process as a missing window does.
Form* open_start_window();

// The window if it is open, else null.
Form* find_window(const std::string& name);

// Sets up fonts and style for the program's windows.
void prepare_application();

// The whole life of a program: its start-up window, then events until the
// last window closes. A program not linked in says so on standard error and
// returns 1.
int run_program(const char* program, int argc, char** argv);

}  // namespace forms

#define FORMS_CONCAT_INNER(a, b) a##b
#define FORMS_CONCAT(a, b) FORMS_CONCAT_INNER(a, b)

#define FORMS_WINDOW(program, name, Type)                                                           \
    [[maybe_unused]] static const bool FORMS_CONCAT(forms_window_registered_, __LINE__) = \
        ::forms::register_window(program, name, []() -> ::forms::Form* { return new Type; })

#define FORMS_PROGRAM(program, start_window)                                                          \
    [[maybe_unused]] static const bool FORMS_CONCAT(forms_program_registered_, __LINE__) = \
        ::forms::register_program(program, start_window)

/*
 * Keeps one process-wide registry of programs, their window factories and their open windows,
 * filled by the registration macros as static initialisers run. run_program checks the program,
 * builds the application, sets the current program and opens its start window. open_window then
 * looks factories up under that current program and remembers each window it creates by name, so
 * later calls bring that window forward instead of making another.
 */
#include "forms/windows.h"

#include <QApplication>
#include <QPointer>
#include <QStyleFactory>
#include <cstdlib>
#include <iostream>
#include <map>

#include "forms/access_keys.h"

namespace forms {
namespace {

struct Registry {
    std::map<std::string, std::string> start_windows;
    std::map<std::pair<std::string, std::string>, WindowFactory> factories;
    // Keyed by window name alone; a QPointer becomes null once its window is deleted.
    std::map<std::string, QPointer<Form>> open;
    std::string current;
};

// A function-local static is built on first use, so registrations from other files' static
// initialisers find it ready whatever order those run in.
Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

bool register_window(const char* program, const char* name, WindowFactory make) {
    // Registering the same program and name again replaces the factory; the true result only lets
    // the macros initialise a static bool.
    registry().factories[{program, name}] = make;
    return true;
}

bool register_program(const char* program, const char* start_window) {
    registry().start_windows[program] = start_window;
    return true;
}

std::vector<std::string> program_names() {
    std::vector<std::string> names;
    for (const auto& [name, start] : registry().start_windows) names.push_back(name);
    return names;
}

bool has_program(const std::string& program) { return registry().start_windows.count(program) != 0; }

bool has_window(const std::string& program, const std::string& name) {
    return registry().factories.count({program, name}) != 0;
}

std::vector<std::string> window_names(const std::string& program) {
    std::vector<std::string> names;
    for (const auto& [key, make] : registry().factories)
        if (key.first == program) names.push_back(key.second);
    return names;
}

void set_current_program(const std::string& program) { registry().current = program; }

const std::string& current_program() { return registry().current; }

Form* open_window(const char* name) {
    Registry& r = registry();
    // operator[] adds an empty slot for a name seen the first time, which the test below treats
    // like a closed window.
    QPointer<Form>& slot = r.open[name];
    // A window the user closed is opened afresh, even before it is gone.
    if (slot && !slot->closed()) {
        if (slot->isMinimized()) slot->showMaximized();
        slot->raise();
        slot->activateWindow();
        return slot;
    }
    const auto factory = r.factories.find({r.current, name});
    if (factory == r.factories.end()) {
        std::cerr << "program " << r.current << ": window " << name << " is not linked in\n";
        std::abort();
    }
    Form* form = factory->second();
    // Deleted once closed, so its slot turns null and the next call builds a fresh window.
    form->setAttribute(Qt::WA_DeleteOnClose);
    slot = form;
    form->showMaximized();
    form->raise();
    form->activateWindow();
    return form;
}

Form* open_start_window() {
    const auto start = registry().start_windows.find(registry().current);
    if (start == registry().start_windows.end()) {
        std::cerr << "program " << registry().current << " is not linked in\n";
        std::abort();
    }
    return open_window(start->second.c_str());
}

Form* find_window(const std::string& name) {
    const auto it = registry().open.find(name);
    return it == registry().open.end() || !it->second || it->second->closed() ? nullptr : it->second.data();
}

void prepare_application() {
    install_font_substitutions();
    answer_access_keys();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

int run_program(const char* program, int argc, char** argv) {
    if (!has_program(program)) {
        std::cerr << "program " << program << " is not linked in\n";
        return 1;
    }
    QApplication app(argc, argv);
    prepare_application();
    // Must come before open_start_window, which finds the start window and its factory under the
    // current program.
    set_current_program(program);
    open_start_window();
    return QApplication::exec();
}

}  // namespace forms

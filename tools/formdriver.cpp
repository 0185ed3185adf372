#include <QApplication>
#include <iostream>

#include "forms/run_mode.h"
#include "forms/windows.h"
#include "tools/offscreen_screen.h"
#include "tools/process_locale.h"
#include "tools/script_driver.h"

// Reads a script on standard input and prints what it asks for.
int main(int argc, char** argv) {
    forms::set_run_mode(forms::RunMode::Driven);
    tools::use_offscreen_screen();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    forms::prepare_application();
    // A script that names no locale runs in the C locale, whatever the machine's.
    tools::set_process_locale("C");
    tools::ScriptDriver driver(std::cout, std::cerr);
    const bool ok = driver.run(std::cin);
    tools::close_all_windows();
    return ok ? 0 : 1;
}

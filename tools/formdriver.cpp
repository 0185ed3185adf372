#include <QApplication>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "forms/run_mode.h"
#include "forms/windows.h"
#include "tools/input_path.h"
#include "tools/offscreen_screen.h"
#include "tools/process_locale.h"
#include "tools/script_driver.h"

// Reads a script on standard input and prints what it asks for. With
// --live it runs on the X server named by DISPLAY, its input sent through
// the server itself.
int main(int argc, char** argv) {
    const bool live = argc > 1 && std::strcmp(argv[1], "--live") == 0;
    forms::set_run_mode(forms::RunMode::Driven);
    if (live) setenv("QT_QPA_PLATFORM", "xcb", 1);
    else tools::use_offscreen_screen();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    forms::prepare_application();
    // A script that names no locale runs in the C locale, whatever the machine's.
    tools::set_process_locale("C");
    std::unique_ptr<tools::InputPath> input = live ? tools::x_server_input() : tools::window_system_input();
    if (live && !input) {
        std::cerr << "live mode needs an X server with the XTest extension\n";
        return 2;
    }
    tools::ScriptDriver driver(std::cout, std::cerr, std::move(input));
    const bool ok = driver.run(std::cin);
    tools::close_all_windows();
    return ok ? 0 : 1;
}

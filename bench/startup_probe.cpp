#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QLabel>
#include <cstring>

#include "forms/windows.h"
#include "tools/offscreen_screen.h"

// Starts a program as its main() does and ends when its first window is idle
// (the event loop about to wait), so that a whole-process timer measures the
// start-up and its peak memory. `startup_probe NAME FORM` opens one more
// window of the program first. `startup_probe --minimal` does the same for
// the smallest Qt Widgets window: one label, shown maximised.
int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) return 2;
    tools::use_offscreen_screen();
    QApplication app(argc, argv);
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &app,
                     &QCoreApplication::quit, Qt::QueuedConnection);
    if (std::strcmp(argv[1], "--minimal") == 0) {
        QLabel label(QStringLiteral("Form1"));
        label.showMaximized();
        return QApplication::exec();
    }
    forms::prepare_application();
    forms::set_current_program(argv[1]);
    forms::open_start_window();
    if (argc == 3) forms::open_window(argv[2]);
    return QApplication::exec();
}

#pragma once
#include <QApplication>
#include <string>

#include "demonstrator/console_window.h"
#include "forms/windows.h"
#include "tests/driver_fixture.h"

// A console program run through the driver, its window at hand in process.
class ConsoleTest : public DriverTest {
protected:
    // Starts the program; nothing has ticked yet.
    demonstrator::ConsoleWindow& start(const std::string& program = "neptira") {
        run("program " + program + "\n");
        return window();
    }
    // Starts the program and runs its first processing tick and its first
    // clock second: the RC 0.1 set is in force and the bar points 0°.
    demonstrator::ConsoleWindow& started(const std::string& program = "neptira") {
        start(program);
        run("tick Form1.Timer2\ntick Form1.Timer1\n");
        return window();
    }
    static demonstrator::ConsoleWindow& window() {
        return dynamic_cast<demonstrator::ConsoleWindow&>(*forms::find_window("Form1"));
    }
    // The text the driver prints for `print Form1.WHAT`, between its marks.
    std::string print(const std::string& what) {
        const std::string line = run("print Form1." + what + "\n");
        const std::size_t open = line.find("=«") + std::string("=«").size();
        return line.substr(open, line.rfind("»") - open);
    }
    const demonstrator::IntegrationSettings& settings() { return window().engine().settings(); }
    // The control that holds the focus, by its name (an editable list's own
    // entry field stands for the list).
    static std::string focused_control() {
        QWidget* w = QApplication::focusWidget();
        while (w && w->objectName().isEmpty()) w = w->parentWidget();
        return w ? w->objectName().toStdString() : "(none)";
    }
};

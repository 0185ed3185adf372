/*
 * Runs the GUI tests in Driven mode on an offscreen screen. Both are set before QApplication
 * exists, and closing the last window does not end the run.
 */
#include <QApplication>
#include <gtest/gtest.h>

#include "forms/run_mode.h"
#include "forms/windows.h"
#include "tools/offscreen_screen.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    forms::set_run_mode(forms::RunMode::Driven);
    tools::use_offscreen_screen();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    forms::prepare_application();
    return RUN_ALL_TESTS();
}

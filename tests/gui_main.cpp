#include <QApplication>
#include <gtest/gtest.h>

#include "forms/windows.h"
#include "tools/offscreen_screen.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    tools::use_offscreen_screen();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    forms::prepare_application();
    return RUN_ALL_TESTS();
}

#include <QApplication>
#include <gtest/gtest.h>

#include "forms/run_mode.h"
#include "forms/windows.h"

// The live tests: windows on a real X server (a virtual one in the test
// run), timers and passes at their own pace, input and requests from the
// X server.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "xcb");
    forms::set_run_mode(forms::RunMode::Live);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    forms::prepare_application();
    return RUN_ALL_TESTS();
}

#include <QApplication>
#include <benchmark/benchmark.h>

#include "forms/windows.h"
#include "tools/offscreen_screen.h"

// The benchmarks that open windows run them on Qt's offscreen platform with a
// large screen, with the programs' fonts and style.
int main(int argc, char** argv) {
    tools::use_offscreen_screen();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    forms::prepare_application();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

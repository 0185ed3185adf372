#include <QApplication>
#include <benchmark/benchmark.h>
#include <string>

#include "forms/pending_work.h"
#include "forms/windows.h"

namespace {

// Opening a window, from the request to its first repaint shown; the window
// is closed and let go between runs, so each run opens it afresh. A window
// that animates from the start would go on drawing: its timers are stopped
// before the first repaint.
void BM_OpenWindow(benchmark::State& state, std::string program, std::string name) {
    forms::set_current_program(program);
    for (auto _ : state) {
        forms::Form* form = forms::open_window(name.c_str());
        for (forms::Timer* t : form->findChildren<forms::Timer*>()) t->set_enabled(false);
        forms::settle();
        state.PauseTiming();
        form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        forms::settle();
        state.ResumeTiming();
    }
}

[[maybe_unused]] const bool registered = [] {
    for (const std::string& program : forms::program_names())
        for (const std::string& name : forms::window_names(program))
            benchmark::RegisterBenchmark(("BM_OpenWindow/" + program + "/" + name).c_str(), BM_OpenWindow, program, name)
                ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace

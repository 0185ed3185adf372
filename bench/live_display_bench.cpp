#include <QApplication>
#include <benchmark/benchmark.h>
#include <cmath>

#include "common/palette.h"
#include "forms/form.h"
#include "forms/pending_work.h"

namespace {

// The bars of a live bearing display: 289 cells, each a yellow line from the
// base up to the bar's top and a line in the ground colour from there up to
// the top of the display, as one 10 ms tick draws them.
forms::Form& display() {
    static forms::Form* form = [] {
        auto* f = new forms::Form({.name = "FormBars", .caption = "bars", .back = 0x008000}, {});
        f->showMaximized();
        forms::settle();
        return f;
    }();
    return *form;
}

void draw_bars(forms::Canvas& canvas, int tick) {
    for (int i = 0; i < 289; ++i) {
        const float x = static_cast<float>(692 + 36.5 * i);
        const float top = static_cast<float>(4300 - ((i * 37 + tick * 11) % 600));
        canvas.line(x, 4500, x, top, common::palette::yellow);
        canvas.line(x, top - 1, x, 1000, 0x008000);
    }
}

// The drawing alone.
void BM_TickOf578Lines(benchmark::State& state) {
    forms::Canvas& canvas = display().canvas();
    int tick = 0;
    for (auto _ : state) {
        draw_bars(canvas, ++tick);
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 578);
}
BENCHMARK(BM_TickOf578Lines)->Unit(benchmark::kMicrosecond);

// The drawing and the return to the event loop that puts it on the screen.
void BM_TickOf578LinesShown(benchmark::State& state) {
    forms::Canvas& canvas = display().canvas();
    int tick = 0;
    for (auto _ : state) {
        draw_bars(canvas, ++tick);
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * 578);
}
BENCHMARK(BM_TickOf578LinesShown)->Unit(benchmark::kMicrosecond);

// A redraw of three traces of small circles, 4,990 each, over a cleared
// window: what a paced pass draws in all, without its pacing.
void BM_ThreeTracesOfCircles(benchmark::State& state) {
    forms::Canvas& canvas = display().canvas();
    for (auto _ : state) {
        canvas.clear();
        for (int i = 10; i < 5000; ++i) {
            const double t = i / 10.0;
            const float h = static_cast<float>(1000 * std::sin(t / 10) * std::sin(t / 100));
            const float x = static_cast<float>(3000 + 18.4 * t);
            canvas.circle(x, 4200 - h, 4, common::palette::red);
            canvas.circle(x, 1000 - h, 4, common::palette::blue);
            canvas.circle(static_cast<float>(3500 + 19.8 * t), 7400 - h, 4, common::palette::black);
        }
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 3 * 4990);
}
BENCHMARK(BM_ThreeTracesOfCircles)->Unit(benchmark::kMillisecond);

}  // namespace

/*
 * Times the heaviest repaint drawn through the program's Canvas against the same points drawn with
 * one QPainter::drawPoint call each, and also times the polar ring grid. Curve and frame
 * coordinates are computed once into cached vectors, and the frame's dots come from drawing it
 * into a recording Surface. The canvas benchmarks share one maximised Form that is made on first
 * use and kept for the whole run.
 */
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

#include "common/frames.h"
#include "common/polar_grid.h"
#include "forms/form.h"
#include "forms/units.h"

namespace {

// The heaviest repaint of the suite: the log-frequency frame and six curves
// of 99,900 points across it. The coordinates are worked out once, so both
// benchmarks time the drawing alone.
struct Dot {
    float x, y;
};

// Holds six points per frequency step, interleaved by frequency: f starts at 0.1 and grows by
// 0.001 for 99,900 steps. Curve k sits 320 twips above curve k − 1; for example, at f = 1 and k =
// 0, y = 6600 − 64·50 = 3400.
const std::vector<Dot>& curve_points() {
    static const std::vector<Dot> dots = [] {
        std::vector<Dot> d;
        double f = 0.1;
        for (int i = 0; i < 99900; ++i, f += 0.001) {
            const double x = common::log_frequency_x(f);
            for (int k = 0; k < 6; ++k) d.push_back({static_cast<float>(x), static_cast<float>(6600 - 64 * (50.0 - 15 * std::log10(f) + 5 * k))});
        }
        return d;
    }();
    return dots;
}

// Records only the points it is given, so frame_points keeps the frame's dots, and any lines or
// circles the frame draws are dropped.
struct FrameDots : common::Surface {
    std::vector<Dot> dots;
    void do_clear() override {}
    void do_point(float x, float y, common::Colour) override { dots.push_back({x, y}); }
    void do_line(float, float, float, float, common::Colour) override {}
    void do_circle(float, float, float, common::Colour) override {}
};

const std::vector<Dot>& frame_points() {
    static const std::vector<Dot> dots = [] {
        FrameDots f;
        common::draw_log_frequency_frame(f);
        return f.dots;
    }();
    return dots;
}

// The first call builds the form, shows it maximised and runs one event pass so the canvas exists
// at full size. The pointer is never deleted.
forms::Form& window() {
    static forms::Form* form = [] {
        auto* f = new forms::Form({.name = "FormBench", .caption = "bench"}, {});
        f->showMaximized();
        QCoreApplication::processEvents();
        return f;
    }();
    return *form;
}

void BM_FrameAndCurvesIntoCanvas(benchmark::State& state) {
    forms::Canvas& canvas = window().canvas();
    const auto& curves = curve_points();
    for (auto _ : state) {
        common::draw_log_frequency_frame(canvas);
        for (const Dot& d : curves) canvas.point(d.x, d.y, common::palette::red);
        // Between repaints the window returns to its event loop.
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    // Counts 599,400 curve points plus the recorded frame dots per iteration, the same total the
    // drawPoint benchmark reports.
    state.SetItemsProcessed(state.iterations() * static_cast<long>(curves.size() + frame_points().size()));
}
BENCHMARK(BM_FrameAndCurvesIntoCanvas)->Unit(benchmark::kMillisecond);

// The polar frame with its rings: 37 spokes, 660,014 ring points and two
// axes, as the directivity windows draw it on every repaint.
void BM_PolarFrameWithRings(benchmark::State& state) {
    forms::Canvas& canvas = window().canvas();
    for (auto _ : state) {
        common::draw_polar_grid(canvas, common::PolarDecoration::rings);
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 660014);
}
BENCHMARK(BM_PolarFrameWithRings)->Unit(benchmark::kMillisecond);

// The same points, one QPainter::drawPoint call each.
void BM_SamePointsOneDrawPointEach(benchmark::State& state) {
    // Uses an off-screen image, so no window or event loop is involved. Coordinates in twips are
    // scaled to pixels by pixels_per_twip.
    QImage image(1920, 1200, QImage::Format_RGB32);
    const double scale = forms::pixels_per_twip();
    const auto& frame = frame_points();
    const auto& curves = curve_points();
    for (auto _ : state) {
        // The painter is opened each iteration, so its begin and end on the image are timed along
        // with the points.
        QPainter painter(&image);
        painter.setPen(Qt::black);
        for (const Dot& d : frame) painter.drawPoint(QPointF(d.x * scale, d.y * scale));
        painter.setPen(Qt::red);
        for (const Dot& d : curves) painter.drawPoint(QPointF(d.x * scale, d.y * scale));
        // Marks the image's pixels as used, so the drawing cannot be optimised away.
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(curves.size() + frame.size()));
}
BENCHMARK(BM_SamePointsOneDrawPointEach)->Unit(benchmark::kMillisecond);

}  // namespace

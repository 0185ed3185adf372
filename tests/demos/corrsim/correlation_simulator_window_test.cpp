#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QThread>
#include <algorithm>
#include <functional>
#include <chrono>
#include <memory>
#include <thread>

#include "demos/corrsim/correlation_plot.h"
#include "demos/corrsim/correlation_simulator_window.h"
#include "forms/pending_work.h"
#include "forms/windows.h"
#include "tests/driver_fixture.h"
#include "tests/forms/live_mode.h"

namespace {

using forms::Primitive;
using Kind = forms::Primitive::Kind;
namespace palette = common::palette;

constexpr std::size_t kGridPoints = 21 * 81 + 11 * 154;

// S value k's own draws: a generator seeded with k alone, so a test can work
// out what that S value gives on its own.
common::MixingGenerator draws_of(std::size_t k) {
    common::MixingGenerator g;
    g.mix_in(static_cast<double>(k));
    return g;
}

// One S value's draws, counted; each S value is worked on one thread, so its
// count needs no lock, and stands on a cache line of its own.
struct alignas(64) DrawCount {
    long n = 0;
};

struct CountingSource : common::UniformSource {
    common::MixingGenerator own;
    long& drawn;
    int pause_ms;
    CountingSource(std::size_t k, long& counter, int pause) : own(draws_of(k)), drawn(counter), pause_ms(pause) {}
    float next() override {
        if (drawn++ == 0 && pause_ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(pause_ms));
        return own.next();
    }
    void mix_in(double) override {}
};

class CorrelationSimulatorWindowTest : public DriverTest {
protected:
    corrsim::CorrelationSimulatorWindow& window() {
        return dynamic_cast<corrsim::CorrelationSimulatorWindow&>(*forms::find_window("Form1"));
    }
    const forms::Recording& drawn() { return window().canvas().recorded(); }
    std::size_t count(Kind kind, common::Colour colour) {
        return static_cast<std::size_t>(std::count_if(drawn().begin(), drawn().end(), [&](const Primitive& p) {
            return p.kind == kind && p.colour == colour;
        }));
    }
    std::vector<Primitive> circles() {
        std::vector<Primitive> c;
        std::copy_if(drawn().begin(), drawn().end(), std::back_inserter(c), [](const Primitive& p) { return p.kind == Kind::Circle; });
        return c;
    }
    // Only the grid and the 0 dB line since the last clearing.
    void expect_grid_alone() {
        EXPECT_EQ(drawn().size(), kGridPoints + 1);
        EXPECT_EQ(count(Kind::Point, palette::black), kGridPoints);
        EXPECT_EQ(count(Kind::Line, palette::black), 1u);
    }
    // Each S value draws from its own seeded generator, counted; the first
    // draw of each waits `pause_ms`, so that a run lasts some display frames.
    // `on_start` runs as the run begins.
    void draw_from_seeded_generators(int pause_ms = 0, std::function<void()> on_start = {}) {
        for (DrawCount& d : drawn_) d.n = 0;
        window().set_generators([this, pause_ms, on_start](std::size_t k) -> std::unique_ptr<common::UniformSource> {
            if (k == 0 && on_start) on_start();
            return std::make_unique<CountingSource>(k, drawn_[k].n, pause_ms);
        });
    }
    long draws_taken() {
        long sum = 0;
        for (const DrawCount& d : drawn_) sum += d.n;
        return sum;
    }
    DrawCount drawn_[241];
};

TEST_F(CorrelationSimulatorWindowTest, OpensWithItsTextsAndTheGrid) {
    run("program corrsim\n");
    EXPECT_EQ(run("print Form1\nprint Form1.Label4\nprint Form1.Label5\nprint Form1.Label2\nprint Form1.Label9\n"
                  "print Form1.Label8\nprint Form1.Label1\nprint Form1.Command1\nprint Form1.Command2\n"
                  "print Form1.Command3\nprint Form1.Combo1\nprint Form1.Combo2\n"),
              "Form1=«Form1»\nForm1.Label4=«+1   C = f (Si/Ni)»\nForm1.Label5=«0»\nForm1.Label2=«Si/Ni (db)»\n"
              "Form1.Label9=«Funzione sperimentale»\nForm1.Label8=«Funzione calcolata»\n"
              "Form1.Label1=«SIMULATORE DEL PROCESSO DI CORRELAZIONE»\nForm1.Command1=«Crt = f(Si/Ni)»\n"
              "Form1.Command2=«Crsp = f(Si/Ni)»\nForm1.Command3=«Reset»\nForm1.Combo1=«Beta»\n"
              "Form1.Combo2=«Nm campioni»\n");
    EXPECT_EQ(run("print Form1.Label3\n"), "Form1.Label3=«-60" + std::string(70, ' ') + "0" + std::string(75, ' ') + "+60»\n");
    EXPECT_EQ(window().focusWidget(), &window().control<QPushButton>("Command1"));
    auto& beta = window().control<QComboBox>("Combo1");
    ASSERT_EQ(beta.count(), 7);
    EXPECT_EQ(beta.itemText(6), "6400");
    EXPECT_EQ(window().control<QComboBox>("Combo2").itemText(1), "200000");
    expect_grid_alone();
    EXPECT_EQ(drawn().back().a, 4600);
    EXPECT_EQ(drawn().back().d, 3200);
}

// The computed curve goes over whatever is drawn: twice gives its points
// twice, over the simulated circles too; the repaint and Reset draw the grid
// and the line alone.
TEST_F(CorrelationSimulatorWindowTest, ComputedCurveRepaintAndReset) {
    run("program corrsim\nclick Form1.Command1\n");
    ASSERT_EQ(count(Kind::Point, palette::red), 1200u);
    const Primitive& first = drawn()[kGridPoints + 1];
    EXPECT_EQ(first.a, 0);
    EXPECT_NEAR(first.b, 3200, 0.01);
    const Primitive& middle = drawn()[kGridPoints + 1 + 600];
    EXPECT_NEAR(middle.a, 4600, 0.01);
    EXPECT_NEAR(middle.b, 2133, 1);
    const Primitive& last = drawn().back();
    EXPECT_NEAR(last.a, 9192.3, 0.05);
    EXPECT_NEAR(last.b, 1.3, 0.05);
    run("click Form1.Command1\n");
    EXPECT_EQ(count(Kind::Point, palette::red), 2400u);
    run("paint Form1\n");
    EXPECT_EQ(count(Kind::Point, palette::black), 2 * kGridPoints);
    EXPECT_EQ(count(Kind::Point, palette::red), 2400u);
    run("click Form1.Command2\nclick Form1.Command1\n");
    EXPECT_EQ(count(Kind::Circle, palette::blue), 241u);
    EXPECT_EQ(count(Kind::Point, palette::red), 1200u);
    run("click Form1.Command3\n");
    expect_grid_alone();
}

// Each S value's circle comes from that S value's own draws, with the Beta
// and the number of samples that the lists' exact texts choose, from left
// to right over a fresh grid.
TEST_F(CorrelationSimulatorWindowTest, SimulatedCurveFromEachSnrValuesDraws) {
    struct Case {
        const char* verb_beta;
        const char* beta_text;
        const char* verb_samples;
        const char* samples_text;
        int beta, samples;
    };
    for (const Case& c : {Case{nullptr, nullptr, nullptr, nullptr, 100, 20000}, Case{"choose", "6400", "edit", "2000", 6400, 20000},
                          Case{"edit", "5000", "choose", "20000", 100, 20000}, Case{"edit", " 100", nullptr, nullptr, 100, 20000},
                          Case{"choose", "800", "choose", "200000", 800, 200000}}) {
        run("program corrsim\nclick Form1.Command1\n");
        if (c.verb_beta) run(std::string(c.verb_beta) + " Form1.Combo1 " + c.beta_text + "\n");
        if (c.verb_samples) run(std::string(c.verb_samples) + " Form1.Combo2 " + c.samples_text + "\n");
        draw_from_seeded_generators();
        run("click Form1.Command2\n");
        EXPECT_EQ(count(Kind::Point, palette::red), 0u);
        EXPECT_EQ(count(Kind::Point, palette::black), kGridPoints);
        EXPECT_EQ(draws_taken(), 241L * (c.samples + 1) * 15) << c.beta << " " << c.samples;
        const std::vector<Primitive> drawn_circles = circles();
        ASSERT_EQ(drawn_circles.size(), 241u);
        for (std::size_t k = 0; k < 241; k += 40) {
            const double snr_db = -60 + 0.5 * k;
            common::MixingGenerator own = draws_of(k);
            const double p = corrsim::simulate_coincidence_fraction(own, snr_db, c.samples, c.beta);
            EXPECT_EQ(drawn_circles[k].a, static_cast<float>(corrsim::snr_x(snr_db))) << k;
            EXPECT_EQ(drawn_circles[k].b, static_cast<float>(3200 - 6400 * (p - 0.5))) << k << " beta " << c.beta;
            EXPECT_EQ(drawn_circles[k].c, 10);
            EXPECT_EQ(drawn_circles[k].colour, palette::blue);
        }
    }
}

// Without generators given, the window's own random source feeds the run,
// re-seeded from its clock: the same draws and clock give the same curve,
// and a second press goes on with the running sequence.
TEST_F(CorrelationSimulatorWindowTest, OwnRandomSourceReseededFromTheClock) {
    const auto curve = [this] {
        std::vector<float> ys;
        for (const Primitive& p : circles()) ys.push_back(p.b);
        return ys;
    };
    run("program corrsim\nrandom Form1 0.25 0.5 0.75\nclock Form1 45296.25\nclick Form1.Command2\n");
    const std::vector<float> first = curve();
    run("click Form1.Command2\n");
    const std::vector<float> second = curve();
    run("program corrsim\nrandom Form1 0.25 0.5 0.75\nclock Form1 45296.25\nclick Form1.Command2\n");
    EXPECT_EQ(curve(), first);
    EXPECT_NE(second, first);
    ASSERT_EQ(first.size(), 241u);
    EXPECT_NEAR(first[120], 2133, 1000);
}

using CorrelationSimulatorWindowLive = CorrelationSimulatorWindowTest;

// Live: the window shows the circles while they come, and anything that
// reaches a button during the run is done after it, in order: here Reset,
// then the computed curve. (The user's own presses and keys the window
// system holds back until the run has returned.)
TEST_F(CorrelationSimulatorWindowLive, RunShowsItsProgressAndHoldsWhatArrives) {
    LiveMode live;
    run("program corrsim\n");
    draw_from_seeded_generators(5, [this] {
        QMetaObject::invokeMethod(&window().control<QPushButton>("Command3"), "click", Qt::QueuedConnection);
        QMetaObject::invokeMethod(&window().control<QPushButton>("Command1"), "click", Qt::QueuedConnection);
    });
    auto& canvas = window().canvas();
    struct PaintWatch : QObject {
        corrsim::CorrelationSimulatorWindow* w;
        bool in_run = false;
        std::vector<std::size_t> circles_shown;
        bool eventFilter(QObject*, QEvent* e) override {
            if (in_run && e->type() == QEvent::Paint)
                circles_shown.push_back(static_cast<std::size_t>(std::count_if(
                    w->canvas().recorded().begin(), w->canvas().recorded().end(),
                    [](const Primitive& p) { return p.kind == Kind::Circle; })));
            return false;
        }
    } watch;
    watch.w = &window();
    canvas.installEventFilter(&watch);
    QThread::msleep(40);
    watch.in_run = true;
    run("click Form1.Command2\n");
    watch.in_run = false;
    canvas.removeEventFilter(&watch);
    EXPECT_TRUE(std::any_of(watch.circles_shown.begin(), watch.circles_shown.end(),
                            [](std::size_t n) { return n > 0 && n < 241; }));
    // Reset cleared the whole curve, after its last circle.
    EXPECT_EQ(count(Kind::Circle, palette::blue), 0u);
    EXPECT_EQ(count(Kind::Point, palette::red), 1200u);
    EXPECT_EQ(count(Kind::Point, palette::black), kGridPoints);
}

// Closed during a run, the window leaves the screen at once, the run ends
// with the S values under way, and the window closes.
TEST_F(CorrelationSimulatorWindowLive, ClosedDuringARunItEndsTheRunAndCloses) {
    LiveMode live;
    run("program corrsim\nchoose Form1.Combo2 200000\n");
    draw_from_seeded_generators(5, [this] { QMetaObject::invokeMethod(&window(), "close", Qt::QueuedConnection); });
    QThread::msleep(40);
    run("click Form1.Command2\n");
    EXPECT_LT(draws_taken(), 241L * 200001 * 15 / 2);
    forms::settle();
    EXPECT_EQ(forms::find_window("Form1"), nullptr);
}

}  // namespace

#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <functional>
#include <memory>

#include "common/random_source.h"
#include "demos/corrsim/correlation_simulator_window.h"
#include "forms/windows.h"
#include "tests/live/close_request.h"

namespace {

constexpr std::size_t kSnrValues = 241;
constexpr long kDrawsPerValue = 200001L * 15;

// When each S value's work began and ended, in ms of the test's clock; -1
// for a value never begun. Each value is worked on one thread, and read
// once the run has returned.
struct ValueTimes {
    qint64 began = -1, ended = -1;
};

// S value k's draws, timed; the first draw of value `close_at` sends the
// window a close request, as the window manager does when the user presses
// the title bar's close button.
struct TimedSource : common::UniformSource {
    common::MixingGenerator own;
    long left = kDrawsPerValue;
    ValueTimes& times;
    const QElapsedTimer& clock;
    std::function<void()> on_begin;
    TimedSource(std::size_t k, ValueTimes& t, const QElapsedTimer& c, std::function<void()> begin)
        : times(t), clock(c), on_begin(std::move(begin)) {
        own.mix_in(static_cast<double>(k));
    }
    float next() override {
        if (left == kDrawsPerValue) {
            times.began = clock.elapsed();
            if (on_begin) on_begin();
        }
        if (--left == 0) times.ended = clock.elapsed();
        return own.next();
    }
    void mix_in(double) override {}
};

// Closed from its title bar while a run of 200,000 samples goes on, at the
// start of S value `close_at`, the simulator lets the values under way
// finish, starts no other, and is gone within a second of their end.
class CorrsimCloseRequest : public testing::TestWithParam<std::size_t> {};

TEST_P(CorrsimCloseRequest, WindowGoneWithinASecondOfTheValuesUnderWay) {
    const std::size_t close_at = GetParam();
    forms::set_current_program("corrsim");
    QPointer<forms::Form> window = forms::open_start_window();
    ASSERT_TRUE(window);
    auto& simulator = dynamic_cast<corrsim::CorrelationSimulatorWindow&>(*window);
    simulator.control<QComboBox>("Combo2").setEditText("200000");
    QEventLoop shown;
    QTimer::singleShot(500, &shown, &QEventLoop::quit);
    shown.exec();

    QElapsedTimer clock;
    clock.start();
    std::array<ValueTimes, kSnrValues> times;
    std::atomic<qint64> close_sent{-1};
    const unsigned long window_id = window->winId();
    simulator.set_generators([&](std::size_t k) -> std::unique_ptr<common::UniformSource> {
        std::function<void()> begin;
        if (k == close_at)
            begin = [&, window_id] {
                close_sent = clock.elapsed();
                EXPECT_TRUE(live::send_close_request(window_id));
            };
        return std::make_unique<TimedSource>(k, times[k], clock, std::move(begin));
    });

    // The press, the run and the closing all happen within the event loop,
    // as in the program.
    QEventLoop until_gone;
    QObject::connect(window, &QObject::destroyed, &until_gone, &QEventLoop::quit);
    QTimer::singleShot(0, &simulator.control<QPushButton>("Command2"), &QPushButton::click);
    QTimer::singleShot(120000, &until_gone, &QEventLoop::quit);
    until_gone.exec();
    const qint64 gone = clock.elapsed();

    ASSERT_GE(close_sent.load(), 0);
    qint64 last_end = 0, last_begin = 0;
    std::size_t begun = 0;
    for (const ValueTimes& t : times) {
        if (t.began < 0) continue;
        ++begun;
        last_begin = std::max(last_begin, t.began);
        last_end = std::max(last_end, t.ended);
    }
    EXPECT_FALSE(window) << "the window is still open " << gone - last_end << " ms after the last value ended";
    EXPECT_LE(gone - last_end, 1000) << begun << " values begun";
    // The close is taken within a display frame or two; a loaded machine may
    // take longer to get to it, but nowhere near a run's worth.
    EXPECT_LE(last_begin - close_sent, 500) << begun << " values begun";
    if (window) window->close();
}

INSTANTIATE_TEST_SUITE_P(AtSeveralMoments, CorrsimCloseRequest, testing::Values(0, 8, 60, 150, 239));

}  // namespace

#include "forms/flush_schedule.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "forms/run_mode.h"

namespace forms {
namespace {

int display_frame_ms() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double rate = screen && screen->refreshRate() > 1 ? screen->refreshRate() : 60.0;
    return std::max(1, static_cast<int>(1000.0 / rate));
}

}  // namespace

FlushSchedule::FlushSchedule(std::function<void()> show) : show_(std::move(show)), frame_ms_(display_frame_ms()) {
    next_frame_.setSingleShot(true);
    next_frame_.setTimerType(Qt::PreciseTimer);
    connect(&next_frame_, &QTimer::timeout, this, &FlushSchedule::flush);
}

// Runs from the event loop, between handlers. Live, a flush within a frame of
// the last showing waits for the next frame.
void FlushSchedule::flush() {
    if (!flush_.pending()) return;
    const qint64 since = since_shown_.isValid() ? since_shown_.elapsed() : frame_ms_;
    if (!driven() && since < frame_ms_) {
        if (!next_frame_.isActive()) next_frame_.start(static_cast<int>(frame_ms_ - since));
        return;
    }
    flush_.done();
    show_();
}

}  // namespace forms

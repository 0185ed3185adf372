/*
 * Keeps a pass's flags and waits between its steps: begin refuses a second pass, end stops its
 * pacing, and finish releases held input.
 */
#include "forms/paced_pass.h"

#include <QCoreApplication>
#include <QTimer>

namespace forms {

bool PacedPass::begin(bool may_pace) {
    if (running_) return false;
    running_ = true;
    ended_ = false;
    pacing_ = pace_ > 0 && may_pace;
    return true;
}

void PacedPass::finish() {
    input_held_.release();
    pacing_ = false;
    running_ = false;
}

void PacedPass::end() {
    ended_ = true;
    pacing_ = false;
}

void PacedPass::wait_for_next_step(int frame_ms) {
    pacing_ = false;
    bool frame_due = false;
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wake, &QTimer::timeout, [&frame_due] { frame_due = true; });
    wake.start(frame_ms);
    while (!frame_due && !ended_) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    pacing_ = !ended_;
}

void PacedPass::take_window_events() {
    input_held_.hold();
    QCoreApplication::processEvents();
}

}  // namespace forms

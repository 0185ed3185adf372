#include <QElapsedTimer>
#include <algorithm>
#include <climits>

#include "forms/controls.h"
#include "forms/run_mode.h"
#include "forms/vector_state.h"

namespace forms {

Timer::Timer(QObject* parent) : QObject(parent) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Timer::tick);
}

void Timer::set_interval(int ms) {
    interval_ = ms;
    apply();
}

void Timer::set_enabled(bool on) {
    enabled_ = on;
    apply();
}

void Timer::set_on_timer(std::function<void()> handler) {
    on_timer_ = std::move(handler);
    apply();
}

// Setting any of the three starts the count afresh, as the old timers did.
void Timer::apply() {
    timer_.stop();
    due_in_ = interval_;
    if (!running() || driven()) return;
    timer_.setTimerType(interval_ < 50 ? Qt::PreciseTimer : Qt::CoarseTimer);
    timer_.start(interval_);
}

void Timer::restart() {
    due_in_ = interval_;
    if (timer_.isActive()) timer_.start(interval_);
}

void Timer::tick() {
    if (!on_timer_) return;
    if (in_handler_) {
        fell_due_in_handler_ = true;
        return;
    }
    in_handler_ = true;
    QElapsedTimer took;
    took.start();
    clear_wide_vector_state();  // the event loop's painting may have left it set
    on_timer_();
    in_handler_ = false;
    // Qt never fires a timer inside its own handler: a handler that outlasted
    // its interval has let a tick fall due.
    if (timer_.isActive() && took.elapsed() >= interval_) fell_due_in_handler_ = true;
    if (fell_due_in_handler_ && !driven()) {
        fell_due_in_handler_ = false;
        restart();
        QMetaObject::invokeMethod(this, &Timer::tick, Qt::QueuedConnection);
    }
    fell_due_in_handler_ = false;
}

void advance_timers(QObject* owner, int ms) {
    int left = std::max(ms, 0);
    for (;;) {
        Timer* next = nullptr;
        for (Timer* t : owner->findChildren<Timer*>(Qt::FindDirectChildrenOnly))
            if (t->running() && (!next || t->due_in() < next->due_in())) next = t;
        const int step = next ? std::max(next->due_in(), 0) : INT_MAX;
        if (step > left) {
            for (Timer* t : owner->findChildren<Timer*>(Qt::FindDirectChildrenOnly))
                if (t->running()) t->pass_time(left);
            return;
        }
        for (Timer* t : owner->findChildren<Timer*>(Qt::FindDirectChildrenOnly))
            if (t->running()) t->pass_time(step);
        left -= step;
        next->pass_time(-next->interval());
        next->tick();
    }
}

}  // namespace forms

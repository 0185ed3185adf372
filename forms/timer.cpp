#include "forms/controls.h"

namespace forms {

Timer::Timer(QObject* parent) : QObject(parent) {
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

void Timer::apply() {
    if (!enabled_ || interval_ <= 0 || !on_timer_) {
        timer_.stop();
        return;
    }
    timer_.setTimerType(interval_ < 50 ? Qt::PreciseTimer : Qt::CoarseTimer);
    timer_.start(interval_);
}

void Timer::tick() {
    if (running_ || !on_timer_) return;
    running_ = true;
    on_timer_();
    running_ = false;
}

}  // namespace forms

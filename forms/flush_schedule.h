#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

#include "forms/pending_work.h"

namespace forms {

// When a surface's drawing reaches the screen: once the running handler has
// returned to the event loop, so that the screen always shows whole handler
// runs, and, live, at most once a display frame (what is drawn meanwhile
// joins the next showing). A requested showing is work left for the event
// loop until it is done. Driven, it never waits for a frame.
class FlushSchedule : public QObject {
public:
    // `show` sends what was drawn to the screen and calls shown().
    explicit FlushSchedule(std::function<void()> show);

    // Asks for a showing; asking again before it is done changes nothing.
    void request() { flush_.request(); }
    // The drawing was shown now, by the schedule or otherwise.
    void shown() { since_shown_.start(); }
    bool frame_passed() const { return !since_shown_.isValid() || since_shown_.elapsed() >= frame_ms_; }
    int frame_ms() const { return frame_ms_; }

private:
    void flush();

    std::function<void()> show_;
    int frame_ms_;
    QElapsedTimer since_shown_;
    QTimer next_frame_;
    PendingCall flush_{*this, [this] { flush(); }};
};

}  // namespace forms

#pragma once
#include <QObject>
#include <functional>

namespace forms {

// Work a window has left for the event loop: its first repaint, a flush of
// its drawing to the screen. Counted so that a script can wait for it.
void work_scheduled();
void work_done();
// Runs the event loop until no window has such work left, and lets windows
// closed meanwhile go.
void settle();

// One such piece of work: a call the event loop makes after the running
// handler has returned, counted as left from its request until it is done
// (the call may find it is not its moment yet and leave it pending). A second
// request while it is pending changes nothing. It belongs to `context`, and
// goes with it.
class PendingCall {
public:
    PendingCall(QObject& context, std::function<void()> call) : context_(context), call_(std::move(call)) {}
    ~PendingCall();
    PendingCall(const PendingCall&) = delete;
    PendingCall& operator=(const PendingCall&) = delete;

    void request();
    bool pending() const { return pending_; }
    void done();

private:
    QObject& context_;
    std::function<void()> call_;
    bool pending_ = false;
};

}  // namespace forms

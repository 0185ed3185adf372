#pragma once
#include <QObject>
#include <QPointer>
#include <memory>
#include <utility>
#include <vector>

class QEvent;

namespace forms {

// Holds back the user's input while the program is busy and still lets the
// window system's other events through, a request to close a window among
// them. While on, every press, release, move, wheel turn and key that
// reaches a window, and every access-key shortcut, is kept instead of done;
// released, they go back to the event loop in the order they came, to be
// done as if they had just arrived.
class InputHold : public QObject {
public:
    InputHold() = default;
    ~InputHold() override;
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

    void hold();
    void release();
    bool holding() const { return holding_; }

protected:
    bool eventFilter(QObject* receiver, QEvent* e) override;

private:
    bool holding_ = false;
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> held_;
};

}  // namespace forms

#pragma once
#include <QPoint>
#include <memory>
#include <optional>

struct _XDisplay;

namespace tools {

// A connection of its own to the X server named by DISPLAY that sends fake
// input through the XTest extension, as the server's own devices would.
class XTestDevice {
public:
    // Null when there is no X server or it lacks XTest.
    static std::unique_ptr<XTestDevice> open();
    explicit XTestDevice(_XDisplay* display);
    ~XTestDevice();
    XTestDevice(const XTestDevice&) = delete;
    XTestDevice& operator=(const XTestDevice&) = delete;

    // The pointer's place on the root window.
    QPoint pointer() const;
    void move(QPoint root);
    void button(int number, bool down);
    void key(unsigned keycode, bool down);
    // Returns once the server has taken everything sent so far.
    void sync();

    // The key that gives `keysym`, and whether it lies on the key's shifted
    // level; none when no key of the keyboard gives it.
    struct Key {
        unsigned keycode;
        bool shifted;
    };
    std::optional<Key> key_of(unsigned long keysym) const;

private:
    _XDisplay* display_;
};

}  // namespace tools

#pragma once
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

#include "common/palette.h"
#include "forms/large_pages.h"

namespace forms {

// One primitive as a surface received it: coordinates in twips, the colour
// resolved to &H00BBGGRR. A text's characters are kept apart.
struct Primitive {
    enum class Kind : std::uint8_t { Point, Line, Circle, Text };
    Kind kind : 8;
    common::Colour colour : 24;
    float a = 0, b = 0, c = 0, d = 0;  // point a,b; line a,b-c,d; circle a,b radius c; text at a,b
};
using Recording = std::vector<Primitive, LargePageAllocator<Primitive>>;

// What a surface drew since it was last forgotten, for tests and the driver.
// Off, it keeps nothing, and a surface asks on() before it builds a record.
class PrimitiveRecorder {
public:
    bool on() const { return on_; }
    // Switched off, it forgets what it held.
    void set_on(bool on);
    void add(Primitive::Kind kind, float a, float b, float c, float d, common::Colour rgb) {
        recorded_.push_back({kind, rgb, a, b, c, d});
    }
    void add_text(float x, float y, common::Colour rgb, const QString& text);
    const Recording& recorded() const { return recorded_; }
    // The characters of the recorded primitive at `index`, a text; empty
    // for any other.
    QString text_at(std::size_t index) const;
    void forget();

private:
    bool on_ = false;
    Recording recorded_;
    std::vector<std::pair<std::size_t, QString>> texts_;  // by index, ascending
};

}  // namespace forms

#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "forms/control_spec.h"

// The one way a window describes its controls: a call per control, naming
// it, placing it and sizing it in twips (left, top, width, height), with its
// caption or text, then what it has beyond that.
namespace forms::describe {

// The controls' own type at a size in points, plain or bold.
constexpr FontSpec plain(double points) { return {.points = points}; }
constexpr FontSpec bold(double points) { return {.points = points, .bold = true}; }
// Another family, bold.
constexpr FontSpec bold(const char* family, double points) { return {.family = family, .points = points, .bold = true}; }

// What a control has beyond its name, place, size and text; every field may
// be left out.
struct Options {
    std::optional<FontSpec> font = {};  // unset: the window's font
    common::Colour fore = kDefaultColour;
    common::Colour back = kDefaultColour;
    bool border = false;       // labels, pictures
    bool transparent = false;  // labels
    bool word_wrap = false;    // labels
    bool auto_size = false;    // labels: the width follows the caption
    bool visible = true;
    int max_length = 0;    // entry boxes; 0 = no limit
    int border_width = 1;  // lines and rectangles, pixels
    bool rounded = false;  // rectangles: rounded corners
    const char* container = nullptr;  // the frame that holds the control
};

ControlSpec label(const char* name, double left, double top, double width, double height, std::string_view caption,
                  const Options& options = {});
ControlSpec button(const char* name, double left, double top, double width, double height, std::string_view caption,
                   const Options& options = {});
ControlSpec entry_box(const char* name, double left, double top, double width, double height, std::string_view text,
                      const Options& options = {});
// An editable drop-down list showing `text` until a choice is made.
ControlSpec drop_down(const char* name, double left, double top, double width, double height, std::string_view text,
                      std::vector<std::string_view> items, const Options& options = {});
// A list-only drop-down list: it starts with no item chosen.
ControlSpec choice_list(const char* name, double left, double top, double width, double height,
                        std::vector<std::string_view> items, const Options& options = {});
ControlSpec check_box(const char* name, double left, double top, double width, double height, std::string_view caption,
                      const Options& options = {});
// A check box drawn as a button that stays down while ticked.
ControlSpec toggle_button(const char* name, double left, double top, double width, double height,
                          std::string_view caption, const Options& options = {});
// A scroll bar's range; the minimum may exceed the maximum.
struct ScrollRange {
    int min = 0, max = 32767, value = 0, small_change = 1, large_change = 1;
};
ControlSpec horizontal_scroll_bar(const char* name, double left, double top, double width, double height,
                                  const ScrollRange& range, const Options& options = {});
ControlSpec vertical_scroll_bar(const char* name, double left, double top, double width, double height,
                                const ScrollRange& range, const Options& options = {});
// A rectangle filled in `back` with a border in `fore`; `transparent` draws
// its outline only, `rounded` rounds its corners.
ControlSpec rectangle(const char* name, double left, double top, double width, double height,
                      const Options& options = {});
// A decorative line from (x1, y1) to (x2, y2) in `fore`.
ControlSpec line(const char* name, double x1, double y1, double x2, double y2, const Options& options = {});
ControlSpec frame(const char* name, double left, double top, double width, double height, std::string_view caption,
                  const Options& options = {});
ControlSpec picture(const char* name, double left, double top, double width, double height, QImage (*image)(),
                    const Options& options = {});
ControlSpec timer(const char* name, double left, double top, int interval_ms);

}  // namespace forms::describe

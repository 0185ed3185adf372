/*
 * Builds window descriptions as ControlSpec values. Each public function fixes the Kind and hands
 * the name, place, size, caption and shared Options to control(), which copies them into a spec.
 * Data only one kind has (list items, a scroll range, a picture source, a timer interval) is then
 * set on the result. Captions and items are string_views, so the text they refer to must outlive
 * the spec.
 */
#include "forms/describe.h"

#include <utility>

namespace forms::describe {
namespace {

ControlSpec control(Kind kind, const char* name, double left, double top, double width, double height,
                    std::string_view caption, const Options& o) {
    // The designated fields must stay in ControlSpec's member order. Fields not named here keep
    // ControlSpec's defaults, so every spec made in this file starts enabled, with no items and no
    // picture.
    return {.kind = kind, .name = name, .left = left, .top = top, .width = width, .height = height, .caption = caption,
            .font = o.font, .fore = o.fore, .back = o.back, .border = o.border, .transparent = o.transparent,
            .word_wrap = o.word_wrap, .auto_size = o.auto_size, .visible = o.visible, .max_length = o.max_length,
            .border_width = o.border_width, .rounded = o.rounded, .container = o.container};
}

ControlSpec scroll_bar(Kind kind, const char* name, double left, double top, double width, double height,
                       const ScrollRange& r, const Options& options) {
    // A scroll bar has no caption. All five range fields are copied as given, including a minimum
    // above the maximum.
    ControlSpec c = control(kind, name, left, top, width, height, {}, options);
    c.min = r.min;
    c.max = r.max;
    c.value = r.value;
    c.small_change = r.small_change;
    c.large_change = r.large_change;
    return c;
}

}  // namespace

ControlSpec label(const char* name, double left, double top, double width, double height, std::string_view caption,
                  const Options& options) {
    return control(Kind::Label, name, left, top, width, height, caption, options);
}

ControlSpec button(const char* name, double left, double top, double width, double height, std::string_view caption,
                   const Options& options) {
    return control(Kind::Button, name, left, top, width, height, caption, options);
}

ControlSpec entry_box(const char* name, double left, double top, double width, double height, std::string_view text,
                      const Options& options) {
    return control(Kind::TextBox, name, left, top, width, height, text, options);
}

ControlSpec drop_down(const char* name, double left, double top, double width, double height, std::string_view text,
                      std::vector<std::string_view> items, const Options& options) {
    ControlSpec c = control(Kind::Combo, name, left, top, width, height, text, options);
    // The caption holds the text the editable field shows until a choice is made.
    c.items = std::move(items);
    return c;
}

ControlSpec choice_list(const char* name, double left, double top, double width, double height,
                        std::vector<std::string_view> items, const Options& options) {
    // No text is passed, so the list starts with an empty caption.
    ControlSpec c = control(Kind::ComboList, name, left, top, width, height, {}, options);
    c.items = std::move(items);
    return c;
}

ControlSpec check_box(const char* name, double left, double top, double width, double height, std::string_view caption,
                      const Options& options) {
    return control(Kind::CheckBox, name, left, top, width, height, caption, options);
}

ControlSpec toggle_button(const char* name, double left, double top, double width, double height,
                          std::string_view caption, const Options& options) {
    return control(Kind::ToggleButton, name, left, top, width, height, caption, options);
}

ControlSpec horizontal_scroll_bar(const char* name, double left, double top, double width, double height,
                                  const ScrollRange& range, const Options& options) {
    return scroll_bar(Kind::HScroll, name, left, top, width, height, range, options);
}

ControlSpec vertical_scroll_bar(const char* name, double left, double top, double width, double height,
                                const ScrollRange& range, const Options& options) {
    return scroll_bar(Kind::VScroll, name, left, top, width, height, range, options);
}

ControlSpec rectangle(const char* name, double left, double top, double width, double height, const Options& options) {
    return control(Kind::Shape, name, left, top, width, height, {}, options);
}

ControlSpec line(const char* name, double x1, double y1, double x2, double y2, const Options& options) {
    // The second end point is stored in the width and height fields, as a Line reads them. For
    // example, line("a", 100, 200, 1500, 200) gives width 1500, height 200: a horizontal line from
    // x 100 to x 1500, which is 1400 twips long.
    return control(Kind::Line, name, x1, y1, x2, y2, {}, options);
}

ControlSpec frame(const char* name, double left, double top, double width, double height, std::string_view caption,
                  const Options& options) {
    return control(Kind::Frame, name, left, top, width, height, caption, options);
}

ControlSpec picture(const char* name, double left, double top, double width, double height, QImage (*image)(),
                    const Options& options) {
    ControlSpec c = control(Kind::Picture, name, left, top, width, height, {}, options);
    // The image source is stored as a function and is called only when the control is made.
    c.picture = image;
    return c;
}

ControlSpec timer(const char* name, double left, double top, int interval_ms) {
    // A timer takes no Options and has no size. An interval of 0 means it does not tick.
    ControlSpec c = control(Kind::Timer, name, left, top, 0, 0, {}, {});
    c.interval = interval_ms;
    return c;
}

}  // namespace forms::describe

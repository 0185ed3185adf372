#pragma once
#include <QImage>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "common/palette.h"
#include "forms/units.h"

namespace forms {

enum class Kind {
    Button,        // command button; back colour settable
    Label,         // caption; border, transparency, word wrap
    TextBox,       // single-line entry box
    Combo,         // editable drop-down list
    ComboList,     // list-only drop-down list
    CheckBox,      // plain check box
    ToggleButton,  // button-style check box
    HScroll,
    VScroll,
    Timer,
    Picture,
    Frame,
    Shape,  // rectangle
    Line,   // decorative line from (left, top) to (width, height) read as x2, y2
};

// One control of a window description. Places and sizes are in twips; a Line
// reads (left, top) and (width, height) as its two end points.
struct ControlSpec {
    Kind kind;
    const char* name;
    double left = 0, top = 0, width = 0, height = 0;
    std::string_view caption = {};  // caption, initial text or list text
    std::optional<FontSpec> font = {};  // unset: the window's font
    common::Colour fore = kDefaultColour;
    common::Colour back = kDefaultColour;
    std::vector<std::string_view> items = {};
    bool border = false;       // single border (labels, pictures, text boxes)
    bool transparent = false;  // labels and shapes: no background
    bool word_wrap = false;    // labels
    bool auto_size = false;    // labels: width follows the text
    bool visible = true;
    bool enabled = true;
    int max_length = 0;  // text boxes; 0 = no limit
    int interval = 0;    // timers, ms; 0 = not ticking
    int min = 0, max = 32767, value = 0, small_change = 1, large_change = 1;  // scroll bars
    int border_width = 1;  // lines and rectangles, pixels
    bool rounded = false;  // rectangles: rounded corners
    QImage (*picture)() = nullptr;  // pictures
    const char* container = nullptr;  // a Frame holding this control
};

}  // namespace forms

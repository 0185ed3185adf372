/*
 * Builds the console's control list for one build, and defines the window's own look.
 * console_controls calls the section builders in a fixed order, and each appends to the same
 * vector, so controls added earlier lie beneath later ones. A build's reduced flag shrinks the
 * frames and moves, swaps or drops controls. Its threshold kind picks Shape1's colours and the
 * slider's place and range, or leaves both out. Containers are named by string, so each
 * `.container` must match a frame's name such as "Frame1" or "Frame3".
 */
#include "demonstrator/console_layout.h"

#include "forms/describe.h"

namespace demonstrator {
namespace {

using namespace forms::describe;
namespace palette = common::palette;

// The same options, for a control inside `container`.
Options inside(Options options, const char* container) {
    // `options` is taken by value, so shared sets such as `read_out` and `range` stay unchanged
    // for the next control that uses them.
    options.container = container;
    return options;
}

// Gives a bold Verdana face, used for the full build's panel title and the target caption.
constexpr forms::FontSpec verdana(double points) { return {.family = "Verdana", .points = points, .bold = true}; }

// The bearing scale under the bars: its marks stand under the tick lines.
constexpr std::string_view kScale =
    "                          270°                               0°                               90°";

// The threshold's rectangle by build: fill (back) and border (fore).
Options threshold_shape(Threshold threshold) {
    // The None case, or any value not listed, falls out of the switch to empty options.
    switch (threshold) {
        case Threshold::Mask: return {.fore = palette::dark_yellow, .back = palette::dark_yellow};
        case Threshold::MarkerBar: return {.fore = palette::black, .back = palette::dark_yellow};
        case Threshold::BlackMask: return {.fore = palette::black, .back = palette::black};
        case Threshold::OutlineMask: return {.fore = palette::black, .back = palette::dark_grey, .transparent = true};
        case Threshold::None: break;
    }
    return {};
}

void add_display(std::vector<forms::ControlSpec>& c, const ConsoleBuild& build) {
    // Shape1 is pushed first, so it is the lowest control. Its starting top of 4500 and height of
    // 200 are later moved each tick by set_threshold_mark. The None build has no Shape1 at all.
    if (build.threshold != Threshold::None)
        c.push_back(rectangle("Shape1", 720, 4500, 10455, 200, threshold_shape(build.threshold)));
    c.insert(c.end(), {
        line("Line2", 600, 5200, 11340, 5200, {.fore = palette::highlight_text, .border_width = 3}),
        line("Line3", 3310, 4900, 3310, 5200, {.fore = palette::window_background, .border_width = 2}),
        line("Line4", 5965, 4900, 5965, 5200, {.fore = palette::window_background, .border_width = 2}),
        line("Line5", 8600, 4900, 8600, 5200, {.fore = palette::window_background, .border_width = 2}),
        label("Label4", 1080, 5300, 0, 0, kScale,
              {.font = plain(13.5), .fore = palette::highlight_text, .back = palette::dark_green, .auto_size = true}),
    });
}

void add_timer_strip(std::vector<forms::ControlSpec>& c, const ConsoleBuild& build) {
    // Frame2 is 8655 tall in the reduced builds and 11055 in the full one. Timer1 runs the 1 s
    // accumulation clock, Timer2 the processing cycle and Timer4 the range blanking, so the
    // intervals are 1000, 10 and 60000.
    c.insert(c.end(), {
        frame("Frame2", 0, 0, 600, build.reduced ? 8655 : 11055, "", {.back = palette::button_face}),
        timer("Timer1", 120, 120, 1000),
        timer("Timer2", 120, 720, 10),
        timer("Timer3", 120, 1320, 100),
        timer("Timer4", 120, 1920, 60000),
    });
}

void add_read_outs(std::vector<forms::ControlSpec>& c) {
    // Label3 and Label5 take this set through inside(). Label1 spells out the same options, with
    // black text added.
    const Options read_out{.font = bold(13.5), .back = palette::highlight_text, .border = true};
    const Options range{.font = bold(8.25), .back = palette::white, .border = true};
    // Frame4 is the top strip, and its frames step across it. Label7 and Label9, the two range
    // read-outs, start empty, and Label6, the clock, starts empty too.
    c.insert(c.end(), {
        frame("Frame4", 600, 0, 10755, 1140, "", {.back = palette::button_face}),
        frame("Frame10", 120, 200, 1800, 900, "S/N (dB)", {.font = bold(9.75), .container = "Frame4"}),
        label("Label1", 200, 370, 1000, 400, "   -4",
              {.font = bold(13.5), .fore = palette::black, .back = palette::highlight_text, .border = true,
               .container = "Frame10"}),
        frame("Frame11", 2520, 200, 1800, 900, "RC (Sec.)", {.font = bold(9.75), .container = "Frame4"}),
        label("Label3", 200, 370, 1000, 400, "   0,1", inside(read_out, "Frame11")),
        frame("Frame12", 4800, 200, 1800, 900, "BRQ (gradi)", {.font = bold(9.75), .container = "Frame4"}),
        label("Label5", 195, 375, 1350, 420, "  0", inside(read_out, "Frame12")),
        frame("Frame8", 7000, 320, 2055, 615, " R.Stim. (Km)  R.Port.", {.font = bold(8.25), .container = "Frame4"}),
        label("Label7", 195, 240, 735, 300, "", inside(range, "Frame8")),
        label("Label9", 1200, 240, 735, 300, "", inside(range, "Frame8")),
        frame("Frame9", 9360, 320, 1335, 615, "Tempo di Acc.", {.font = bold(8.25), .container = "Frame4"}),
        label("Label6", 240, 240, 855, 300, "", {.back = palette::white, .border = true, .container = "Frame9"}),
    });
}

void add_operator_panel(std::vector<forms::ControlSpec>& c, const ConsoleBuild& build) {
    // The gain buttons carry no font of their own: they take the window's.
    const Options idle{.font = bold(12), .back = palette::light_grey, .container = "Frame1"};
    const Options idle_9{.font = bold(9.75), .back = palette::light_grey, .container = "Frame1"};
    // This set is shared by Frame7's three lists and their caption Label2, whose spacing lines up
    // with the lists below it.
    const Options list{.font = bold(8.25), .container = "Frame7"};
    c.insert(c.end(), {
        frame("Frame1", 600, build.reduced ? 5640 : 5760, 10755, build.reduced ? 3000 : 5520, "",
              {.font = plain(13.5), .back = palette::light_grey}),
        frame("Frame5", 240, 350, 1455, 730, "Integra&zione", {.font = bold(9.75), .container = "Frame1"}),
        choice_list("Combo2", 120, 300, 1215, 360, {"RC=0,1", "RC=0,2", "RC=0,4", "RC=0,8", "RC=1.6"},
                    {.font = bold(9.75), .back = palette::white, .container = "Frame5"}),
        frame("Frame6", 3312, 350, 2720, 730, "Puntamento<>",
              {.font = bold(9.75), .back = palette::button_face, .container = "Frame1"}),
        horizontal_scroll_bar("HScroll1", 120, 300, 2535, 375, {.min = 0, .max = 288}, {.container = "Frame6"}),
        toggle_button("Check1", 6336, 480, 1215, 615, "&Ins. Aut.", idle_9),
        button("Command7", 7848, 480, 1215, 615, "G.&video         -", idle),
        button("Command8", 9360, 480, 1215, 615, "&G.video         +", idle),
        check_box("Check4", 240, 1440, 1215, 615, "&Simul.",
                  {.font = bold(8.25), .back = palette::light_grey, .container = "Frame1"}),
        line("Line8", 220, 1420, 220, 2060, {.fore = palette::grey, .container = "Frame1"}),
        line("Line7", 240, 1410, 1480, 1410, {.fore = palette::grey, .container = "Frame1"}),
        line("Line6", 1470, 1410, 1470, 2070, {.fore = palette::dark_grey, .container = "Frame1"}),
        line("Line1", 240, 2070, 1480, 2070, {.fore = palette::dark_grey, .container = "Frame1"}),
        toggle_button("Check5", 1800, 1440, 1215, 615, "S&morzat.", {.font = bold(8.25), .container = "Frame1"}),
        frame("Frame7", 3240, 1320, 2775, 1350, "&Calcoli di portata", {.font = bold(9.75), .container = "Frame1"}),
        choice_list("Combo1", 100, 300, 735, 315, {"10", "15", "20", "25"}, list),
        choice_list("Combo3", 1000, 300, 735, 315, {"1", "2", "3", "4", "5"}, list),
        choice_list("Combo4", 1900, 300, 735, 315, {"Sfer.", "Sf/C"}, list),
        label("Label2", 120, 600, 2535, 255, "Vb (Kn)       SS           Prop.", list),
        button("Command1", 100, 900, 1200, 375, "Calcolo",
               {.font = bold(8.25), .back = palette::light_grey, .container = "Frame7"}),
        toggle_button("Check2", 6360, 1440, 1215, 615, "In&terp.", idle_9),
        button("Command14", 7848, 1440, 1215, 615, " &Puntam. Audio", idle_9),
        toggle_button("Check3", 9360, 1440, 1215, 615, "&Fz", {.font = bold(9.75), .container = "Frame1"}),
    });
    // The panel's title: white on blue, its face and place by build.
    Options title{.font = verdana(15.75), .fore = palette::highlight_text, .back = palette::blue, .border = true,
                  .auto_size = true, .container = "Frame1"};
    // The reduced title is italic Times with the short text at y 2280. The full build's title is
    // Verdana with the long text at y 2760. Both are sized 0 × 0 and let auto_size fit the text.
    if (build.reduced) {
        title.font = forms::FontSpec{.family = "Times New Roman", .points = 15.75, .bold = true, .italic = true};
        c.push_back(label("Label8", 240, 2280, 0, 0, " NEPTIRA  2000", title));
    } else {
        c.push_back(label("Label8", 360, 2760, 0, 0, "Sonar passivo NEPTIRA  2000", title));
    }
}

// The threshold slider and its caption, where each build has them; the
// marker bar's slider runs from 4500 at the top to 0 at the bottom.
void add_threshold_slider(std::vector<forms::ControlSpec>& c, const ConsoleBuild& build) {
    // Holds one build's places for the slider and its caption, and the slider's range.
    struct Place {
        double slider_left, slider_top, caption_left, caption_top;
        ScrollRange range;
    };
    // Starting at the maximum of 4500 gives a mask with top at the base and height 4500 − 4500 =
    // 0, so none shows at first.
    constexpr ScrollRange kDownward{.min = 0, .max = 4500, .value = 4500};
    // With no threshold there is neither caption nor slider, so ConsoleWindow's pointer to
    // VScroll2 stays null.
    if (build.threshold == Threshold::None) return;
    // The MarkerBar build (B) gets the reversed range 4500 to 0 with no value given. The other
    // reduced builds (C, D) take the reduced place, and the full console takes the third place.
    const Place p = build.threshold == Threshold::MarkerBar ? Place{1680, 2400, 1560, 2040, {.min = 4500, .max = 0}}
                    : build.reduced                         ? Place{480, 5520, 360, 5160, kDownward}
                                                            : Place{2760, 2520, 2400, 1920, kDownward};
    // Both controls are placed within Frame3, the simulator panel.
    const Options in_panel{.container = "Frame3"};
    c.push_back(label("Label11", p.caption_left, p.caption_top, 975, 375, "Soglia", in_panel));
    c.push_back(vertical_scroll_bar("VScroll2", p.slider_left, p.slider_top, 495, 2415, p.range, in_panel));
}

// Frame3 stands at the right, from x 11280. Reduced builds get it 3660 × 8655 with Label14 for the
// target beam's output. The full build gets it 3900 × 11175 with Shape2's outline, the
// "Simulatore" caption, the direction caption and Combo5.
void add_simulator_panel(std::vector<forms::ControlSpec>& c, const ConsoleBuild& build) {
    const Options in_panel{.container = "Frame3"};
    const Options sized{.auto_size = true, .container = "Frame3"};
    c.push_back(frame("Frame3", 11280, 0, build.reduced ? 3660 : 3900, build.reduced ? 8655 : 11175, "",
                      {.back = palette::button_face}));
    if (build.reduced) {
        c.push_back(label("Label14", 960, 600, 1695, 495, "Label14", in_panel));
    } else {
        // Shape2 is transparent, so only its outline shows over the panel.
        c.push_back(rectangle("Shape2", 600, 600, 3255, 6495, {.transparent = true, .container = "Frame3"}));
        c.push_back(label("Label15", 1560, 1320, 1455, 375, "Simulatore", in_panel));
    }
    c.insert(c.end(), {
        label("Label12", build.reduced ? 240 : 1080, 1920, 1095, 375, "S/N (dB)", in_panel),
        label("Label13", 840, 2400, 0, 0, "+ 20", sized),
        label("Label10", 840, 4560, 0, 0, "- 20", sized),
    });
    // The slider comes after the S/N captions, and after Frame3, which it names as its container.
    add_threshold_slider(c, build);
    if (!build.reduced)
        c.push_back(label("Label16", 1200, 5640, 0, 0, "Direzione del bersaglio",
                          {.font = verdana(9), .auto_size = true, .container = "Frame3"}));
    // VScroll1 names no container, so it lies on the window over Frame3 at x 11760 or 12720, that
    // is 480 or 1440 into Frame3. Its range 0 to 40 has 41 steps, between the "+ 20" and "- 20"
    // captions.
    c.push_back(vertical_scroll_bar("VScroll1", build.reduced ? 11760 : 12720, build.reduced ? 2400 : 2520, 375, 2415,
                                    {.min = 0, .max = 40}));
    // Only the full build carries Combo5, and its text starts as "Bersaglio assente". Its first
    // item is empty. After it come 36 bearings 10° apart, from 185 through 355, then wrapping
    // round from 5 to 175.
    if (!build.reduced)
        c.push_back(drop_down("Combo5", 12720, 6000, 1935, 315, "Bersaglio assente",
                              {"",   "185", "195", "205", "215", "225", "235", "245", "255", "265",
                               "275", "285", "295", "305", "315", "325", "335", "345", "355", "5",
                               "15", "25",  "35",  "45",  "55",  "65",  "75",  "85",  "95",  "105",
                               "115", "125", "135", "145", "155", "165", "175"},
                              {.font = bold(8.25)}));
}

}  // namespace

// The family is left unset, so only the 12-point bold size applies. The dark green ground shows
// under the display and between the frames.
const forms::FormSpec kConsoleForm{
    .name = "Form1", .caption = "NEPTIRA Z903k", .font = {.points = 12, .bold = true}, .back = palette::dark_green};

// Call order is stacking order. The display goes first so its mask and scale lie under all the
// frames, and the simulator panel goes last.
std::vector<forms::ControlSpec> console_controls(const ConsoleBuild& build) {
    std::vector<forms::ControlSpec> c;
    add_display(c, build);
    add_timer_strip(c, build);
    add_read_outs(c);
    add_operator_panel(c, build);
    add_simulator_panel(c, build);
    return c;
}

}  // namespace demonstrator

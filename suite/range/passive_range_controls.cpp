/*
 * Holds the passive-range window's two control tables, one per build. The suite's table has seven
 * entry boxes, the law list and a worked example. The fixed-parameter table has only the RC and d
 * boxes, the button and a picture of detection indexes. Both end with the same graph captions and
 * result box from append_graph_labels, differing only in the fonts passed in. Each table is built
 * once in a static initializer and returned by reference.
 */
#include "suite/range/passive_range_controls.h"

#include "forms/describe.h"
#include "forms/units.h"
#include "pictures/detection_index_table.h"

namespace suite {
namespace {

using forms::ControlSpec;
using forms::FontSpec;
using namespace forms::describe;
namespace palette = common::palette;

// The table of detection indexes, drawn at the size of its picture control.
constexpr double kTableWidth = 4344, kTableHeight = 1812;
// The image is rendered at the control's own size converted from twips to pixels, so kTableWidth
// and kTableHeight set both the control and the picture.
QImage detection_index_picture() {
    return pictures::detection_index_table(forms::twips_to_px(kTableWidth), forms::twips_to_px(kTableHeight));
}

// The graph's captions and the result, the same in both builds but for their
// fonts.
void append_graph_labels(std::vector<ControlSpec>& c, FontSpec font, FontSpec result_font) {
    // 200 dB, 0 dB and 100 Km mark the ends of the passive graph's 0 to 200 dB and 0 to 100 km
    // scales. Label12, empty and bordered, is the box the window writes the range into.
    c.insert(c.end(), {
        label("Label19", 0, 360, 615, 255, "200 dB", {.font = font, .transparent = true}),
        label("Label18", 120, 4845, 495, 375, "0 dB        0",
              {.font = font, .transparent = true, .word_wrap = true}),
        label("Label10", 6720, 5040, 735, 255, "100 Km", {.font = font}),
        label("Label6", 7080, 4800, 735, 255, "distanza", {.transparent = true}),
        label("Label11", 6000, 1080, 2535, 255, "Soluzione grafico numerica", {.font = font, .transparent = true}),
        label("Label14", 7200, 1800, 2775, 255, "Attenuazione per propagazione",
              {.font = font, .fore = palette::blue}),
        label("Label15", 7200, 2280, 4935, 495, "Massima attenuazione consentita in base ai dati impostati",
              {.font = font, .fore = palette::red}),
        label("Label13", 4320, 5400, 3360, 255, "Soluzione numerico iterativa  R (Km) =", {.font = font}),
        label("Label12", 7680, 5280, 855, 495, "", {.font = result_font, .border = true}),
    });
}

}  // namespace

const std::vector<ControlSpec>& suite_passive_range_controls() {
    // The lambda runs once, on the first call. No TS box appears, since the passive calculation
    // never reads one.
    static const std::vector<ControlSpec> list = [] {
        const FontSpec font = bold(8.25);
        std::vector<ControlSpec> c{
            entry_box("Text1", 840, 5400, 735, 285, ""),
            entry_box("Text2", 840, 5880, 735, 285, ""),
            entry_box("Text3", 840, 6360, 735, 285, ""),
            entry_box("Text4", 840, 6840, 735, 285, ""),
            entry_box("Text5", 840, 7320, 735, 285, ""),
            entry_box("Text7", 840, 7800, 735, 285, ""),
            entry_box("Text8", 840, 8280, 735, 285, ""),
            button("Command1", 1800, 7560, 1575, 495, "Calcolo", {.font = font}),
            drop_down("Combo1", 1680, 5400, 1695, 315, "Propagazione", {"Sferica", "Sfer.cil."}, {.font = font}),
            label("Label1", 120, 5400, 675, 255, "F1(Hz)", {.font = font}),
            label("Label2", 120, 5880, 675, 255, "F2(Hz)", {.font = font}),
            label("Label3", 120, 6390, 675, 255, "SL(dB)", {.font = font}),
            label("Label4", 120, 6885, 675, 255, "NL(dB)", {.font = font}),
            label("Label5", 120, 7395, 675, 255, "DI(dB)", {.font = font}),
            label("Label7", 0, 7920, 795, 255, "RC(Sec.)", {.font = font}),
            label("Label8", 480, 8280, 255, 255, "d", {.font = font}),
            label("Label16", 1200, 5160, 2055, 255, "IMPOSTAZIONE DATI:", {.font = font}),
            label("Label9", 1680, 6360, 1935, 975,
                  "Le variabili di pressione quali SL ed  NL sono espresse in dB/microPa/Hz*      "
                  "*si legga radice di Hz",
                  {.font = font, .back = palette::active_title_text, .word_wrap = true}),
        };
        // The result box gets the larger 13.5 font, and the example label is pushed after the
        // graph labels.
        append_graph_labels(c, font, bold(13.5));
        // The example shows the inputs and the range expected for each law as text only; no code
        // reads these figures.
        c.push_back(label("Label17", 4680, 5640, 1935, 2895,
                          "Esempio di calcolo:          "
                          "F1 = 8000                         "
                          "F2 = 15000                        "
                          "SL = 112                          "
                          "NL = 48                            "
                          "DI = 24.5                         "
                          "RC = 1                                 "
                          "d = 2 ( Priv 50%  PFa10% )                                         "
                          "Per  Propag. =  Sferica        "
                          "Si clacola:  R = 17 Km                                               "
                          "Per Propag. = Sfer./Cil      "
                          "Si calcola: R = 26 Km  ",
                          {.fore = palette::blue, .word_wrap = true}));
        return c;
    }();
    return list;
}

const std::vector<ControlSpec>& fixed_passive_range_controls() {
    // No law list and no Text1 to Text5 here, because the window supplies the band, the levels and
    // the law from constants. The two entries sit further right, at left 1440.
    static const std::vector<ControlSpec> list = [] {
        const FontSpec font = bold(7.8);
        std::vector<ControlSpec> c{
            label("Label16", 1200, 5160, 2055, 255, "IMPOSTAZIONE DATI:", {.font = font}),
            entry_box("Text7", 1440, 5760, 735, 285, ""),
            label("Label7", 120, 5760, 795, 255, "RC(Sec.)", {.font = font}),
            entry_box("Text8", 1440, 6240, 735, 285, ""),
            label("Label8", 480, 6360, 255, 255, "d", {.font = font}),
            button("Command1", 1560, 6840, 1575, 495, "Calcolo", {.font = font}),
            picture("Image1", 3720, 5880, kTableWidth, kTableHeight, detection_index_picture),
        };
        // Smaller fonts here: 7.8 for the captions and 13.2 for the result.
        append_graph_labels(c, font, bold(13.2));
        return c;
    }();
    return list;
}

}  // namespace suite

#include "suite/range/passive_range_controls.h"

#include "suite/range/detection_index_table.h"
#include "suite/range/range_controls.h"

namespace suite {
namespace {

using forms::ControlSpec;
using forms::FontSpec;
using forms::Kind;
namespace palette = common::palette;

constexpr FontSpec bold(double points) { return {.points = points, .bold = true}; }

// The graph's captions and the result, the same in both builds but for their
// fonts.
void append_graph_labels(std::vector<ControlSpec>& c, FontSpec font, FontSpec result_font) {
    c.push_back({.kind = Kind::Label, .name = "Label19", .left = 0, .top = 360, .width = 615, .height = 255,
                 .caption = "200 dB", .font = font, .transparent = true});
    c.push_back({.kind = Kind::Label, .name = "Label18", .left = 120, .top = 4845, .width = 495, .height = 375,
                 .caption = "0 dB        0", .font = font, .transparent = true, .word_wrap = true});
    c.push_back(range_label("Label10", 6720, 5040, 735, "100 Km", font));
    c.push_back({.kind = Kind::Label, .name = "Label6", .left = 7080, .top = 4800, .width = 735, .height = 255,
                 .caption = "distanza", .transparent = true});
    c.push_back({.kind = Kind::Label, .name = "Label11", .left = 6000, .top = 1080, .width = 2535, .height = 255,
                 .caption = "Soluzione grafico numerica", .font = font, .transparent = true});
    c.push_back({.kind = Kind::Label, .name = "Label14", .left = 7200, .top = 1800, .width = 2775, .height = 255,
                 .caption = "Attenuazione per propagazione", .font = font, .fore = palette::blue});
    c.push_back({.kind = Kind::Label, .name = "Label15", .left = 7200, .top = 2280, .width = 4935, .height = 495,
                 .caption = "Massima attenuazione consentita in base ai dati impostati", .font = font,
                 .fore = palette::red});
    c.push_back(range_label("Label13", 4320, 5400, 3360, "Soluzione numerico iterativa  R (Km) =", font));
    c.push_back({.kind = Kind::Label, .name = "Label12", .left = 7680, .top = 5280, .width = 855, .height = 495,
                 .font = result_font, .border = true});
}

}  // namespace

const std::vector<ControlSpec>& suite_passive_range_controls() {
    static const std::vector<ControlSpec> list = [] {
        const FontSpec font = bold(8.25);
        std::vector<ControlSpec> c;
        append_entry_column(c, {"Text1", "Text2", "Text3", "Text4", "Text5", "Text7", "Text8"}, 5400);
        c.insert(c.end(), {
            calcolo_button(1800, 7560, font),
            law_list(5400, font),
            range_label("Label1", 120, 5400, 675, "F1(Hz)", font),
            range_label("Label2", 120, 5880, 675, "F2(Hz)", font),
            range_label("Label3", 120, 6390, 675, "SL(dB)", font),
            range_label("Label4", 120, 6885, 675, "NL(dB)", font),
            range_label("Label5", 120, 7395, 675, "DI(dB)", font),
            range_label("Label7", 0, 7920, 795, "RC(Sec.)", font),
            range_label("Label8", 480, 8280, 255, "d", font),
            range_label("Label16", 1200, 5160, 2055, "IMPOSTAZIONE DATI:", font),
            {.kind = Kind::Label, .name = "Label9", .left = 1680, .top = 6360, .width = 1935, .height = 975,
             .caption = "Le variabili di pressione quali SL ed  NL sono espresse in dB/microPa/Hz*      "
                        "*si legga radice di Hz",
             .font = font, .back = palette::active_title_text, .word_wrap = true},
        });
        append_graph_labels(c, font, bold(13.5));
        c.push_back({.kind = Kind::Label, .name = "Label17", .left = 4680, .top = 5640, .width = 1935, .height = 2895,
                     .caption = "Esempio di calcolo:          "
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
                     .fore = palette::blue, .word_wrap = true});
        return c;
    }();
    return list;
}

const std::vector<ControlSpec>& fixed_passive_range_controls() {
    static const std::vector<ControlSpec> list = [] {
        const FontSpec font = bold(7.8);
        std::vector<ControlSpec> c{
            range_label("Label16", 1200, 5160, 2055, "IMPOSTAZIONE DATI:", font),
            range_entry("Text7", 1440, 5760),
            range_label("Label7", 120, 5760, 795, "RC(Sec.)", font),
            range_entry("Text8", 1440, 6240),
            range_label("Label8", 480, 6360, 255, "d", font),
            calcolo_button(1560, 6840, font),
            {.kind = Kind::Picture, .name = "Image1", .left = 3720, .top = 5880, .width = 4344, .height = 1812,
             .picture = detection_index_table},
        };
        append_graph_labels(c, font, bold(13.2));
        return c;
    }();
    return list;
}

}  // namespace suite

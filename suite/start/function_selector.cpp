#include "suite/start/function_selector.h"

#include <array>

#include "forms/windows.h"
#include "pictures/emblem.h"

namespace suite {
namespace {

using forms::ControlSpec;
using forms::Kind;

struct Entry {
    const char* button;
    double left, top;
    std::string_view caption;
    const char* opens;
};

constexpr std::array<Entry, 13> kEntries{{
    {"Command1", 0, 1080, "Calcolo del livello spettrale del rumore del mare", "Form2"},
    {"Command2", 0, 2280, "Calcolo del livello spettrale di rumore emesso da un C.T.", "Form3"},
    {"Command3", 0, 3480, "Calcolo attenuazione per propagazione", "Form4"},
    {"Command4", 0, 4680, "Calcolo direttività trasduttore circolare", "Form5"},
    {"Command5", 0, 5880, "Calcolo direttività  base lineare", "Form6"},
    {"Command6", 0, 7080, "Calcolo della frequenza doppler", "Form7"},
    {"Command7", 3480, 1080, "Calcolo  distanza  bersaglio a mezzo riflessione dal fondo", "Form8"},
    {"Command8", 3480, 2280, "Calcolo del guadagno di direttività di una sorgente rettangolare o quadrata", "Form9"},
    {"Command9", 3480, 3480, "Metodi di correlazione applicati all'acustica subacquea", "Form12"},
    {"Command10", 3480, 4680, "Calcolo della portata di scoperta di un sonar passivo (propagazione normale)", "Form15"},
    {"Command11", 3480, 5880, "Calcolo della portata di scoperta di un sonar attivo (propagazione normale)", "Form16"},
    {"Command12", 3480, 7080, "Glossario dei termini impiegati          in ONDAVERA", "Form17"},
    {"Command13", 6600, 1080, "Algoritmi di acustica subacquea", "Form18"},
}};

const forms::FormSpec kSpec{
    .name = "Form13",
    .caption = "Selettore delle funzioni di calcolo",
    .font = {.points = 8.25, .bold = true},
};

const std::vector<ControlSpec>& controls() {
    static const std::vector<ControlSpec> list = [] {
        std::vector<ControlSpec> c{
            {.kind = Kind::Label, .name = "Label1", .left = 0, .top = 240, .width = 8415, .height = 495,
             .caption = " SELEZIONARE IL TIPO DI CALCOLO CLICCANDO SUL PULSANTE",
             .font = forms::FontSpec{.points = 12, .bold = true}, .fore = common::palette::menu_text, .border = true},
            {.kind = Kind::Picture, .name = "Picture2", .left = 9600, .top = 0, .width = 2295, .height = 1095,
             .picture = pictures::emblem},
            {.kind = Kind::Timer, .name = "Timer1", .left = 8640, .top = 4440, .interval = 1},
        };
        for (const Entry& e : kEntries)
            c.push_back({.kind = Kind::Button, .name = e.button, .left = e.left, .top = e.top, .width = 2655,
                         .height = 855, .caption = e.caption});
        return c;
    }();
    return list;
}

}  // namespace

FunctionSelector::FunctionSelector() : Form(kSpec, controls()) {
    for (const Entry& e : kEntries) {
        const char* target = e.opens;
        control<forms::Button>(e.button).on_click = [target] { forms::open_window(target); };
    }
}

FORMS_WINDOW("ondavera", "Form13", FunctionSelector);

}  // namespace suite

/*
 * Builds the function selector: a heading, an emblem picture, a timer and one button per kEntries
 * row, each button opening the form named in its row. The one table drives both the control list
 * and the click wiring, so a row added there gets its button and its handler together.
 */
#include "suite/start/function_selector.h"

#include <array>

#include "forms/describe.h"
#include "forms/windows.h"
#include "pictures/emblem.h"

namespace suite {
namespace {

using namespace forms::describe;

struct Entry {
    const char* button;
    double left, top;
    std::string_view caption;
    const char* opens;
};

// Three columns at left 0, 3480 and 6600, with rows 1200 twips apart starting at 1080. Each opens
// value is a name a window registers, such as Form16 for the active range.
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
    .font = bold(8.25),
};

const std::vector<forms::ControlSpec>& controls() {
    static const std::vector<forms::ControlSpec> list = [] {
        std::vector<forms::ControlSpec> c{
            label("Label1", 0, 240, 8415, 495, " SELEZIONARE IL TIPO DI CALCOLO CLICCANDO SUL PULSANTE",
                  {.font = bold(12), .fore = common::palette::menu_text, .border = true}),
            picture("Picture2", 9600, 0, pictures::kEmblemWidth, pictures::kEmblemHeight, pictures::emblem),
            timer("Timer1", 8640, 4440, 1),
        };
        // Each button is 2655 by 855 twips, added in table order after the three fixed controls.
        for (const Entry& e : kEntries) c.push_back(button(e.button, e.left, e.top, 2655, 855, e.caption));
        return c;
    }();
    return list;
}

}  // namespace

FunctionSelector::FunctionSelector() : Form(kSpec, controls()) {
    for (const Entry& e : kEntries) {
        const char* target = e.opens;
        // The lambda copies the pointer, which refers to a string literal, so each handler keeps
        // its own form name after the loop ends.
        control<forms::Button>(e.button).on_click = [target] { forms::open_window(target); };
    }
}

// Registered as Form13 of the ondavera program.
FORMS_WINDOW("ondavera", "Form13", FunctionSelector);

}  // namespace suite

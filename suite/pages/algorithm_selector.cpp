/*
 * Builds a menu window whose buttons each open one formula page. The control list is made once: a
 * heading, the emblem and a timer, then one button per caption, laid out in columns. The
 * constructor then binds button i to kFormulaPages[i].name. Because of that pairing, kCaptions,
 * kButtons and kFormulaPages must list the pages in the same order.
 */
#include "suite/pages/algorithm_selector.h"

#include "forms/describe.h"
#include "forms/windows.h"
#include "pictures/emblem.h"
#include "suite/pages/formula_page_windows.h"

namespace suite {
namespace {

using namespace forms::describe;

// The caption of the button of each formula page, in the pages' order.
constexpr std::array<std::string_view, kFormulaPages.size()> kCaptions{{
    "Le equazioni del sonar       (funzione passiva-funzione attiva)",
    "Algoritmo di alcolo del  TS di bersagli   di riferimento.",
    "Algoritmo di calcolo  del DT",
    "Algoritmi di calcolo direttività basi rettilinee",
    "Algoritmo di calcolo per basi circolari",
    "Algoritmi generali per il sonar",
    "Algoritmi per il calcolo delle funzioni di correlazione principali",
    "Algoritmi per il calcolo delle funzioni di correlazione analogiche",
    "Algoritmi per il calcolo delle funzioni di correlazione digitali",
    "Algoritmi per il calcolo di funzioni di correlazione particolari",
    "Algoritmi di calcolo del coefficiente di correlazione",
}};

// Buttons stand in columns of six, 1200 twips apart, from the top left.
constexpr int kPerColumn = 6;
// Button i sits at left (i / 6) * 3480 and top 1080 + (i % 6) * 1200. For i = 7 ("Command8") that
// gives left 3480 and top 2280: the second button of the second column.
constexpr double kColumnStep = 3480, kRowStep = 1200, kFirstTop = 1080;

// Sized by kFormulaPages, so adding a page also needs a name here and a caption above.
constexpr std::array<const char*, kFormulaPages.size()> kButtons{
    "Command1", "Command2", "Command3", "Command4", "Command5", "Command6",
    "Command7", "Command8", "Command9", "Command10", "Command11",
};

const forms::FormSpec kSpec{.name = "Form18", .caption = "Algoritmi di acustica subacquea"};

const std::vector<forms::ControlSpec>& controls() {
    // The lambda is called at once, so the loop that lays out the buttons runs only on the first
    // call.
    static const std::vector<forms::ControlSpec> list = [] {
        std::vector<forms::ControlSpec> c{
            label("Label1", 0, 240, 9375, 495, " SELEZIONARE IL TIPO DI ALGORITMO CLICCANDO SUL PULSANTE",
                  {.font = bold(12), .fore = common::palette::menu_text, .border = true}),
            picture("Picture2", 9600, 0, pictures::kEmblemWidth, pictures::kEmblemHeight, pictures::emblem),
            timer("Timer1", 8640, 4440, 1),
        };
        for (std::size_t i = 0; i < kCaptions.size(); ++i)
            c.push_back(button(kButtons[i], static_cast<double>(i / kPerColumn) * kColumnStep,
                               kFirstTop + static_cast<double>(i % kPerColumn) * kRowStep, 2655, 855, kCaptions[i],
                               {.font = bold(8.25)}));
        return c;
    }();
    return list;
}

}  // namespace

AlgorithmSelector::AlgorithmSelector() : Form(kSpec, controls()) {
    for (std::size_t i = 0; i < kFormulaPages.size(); ++i) {
        const char* page = kFormulaPages[i].name;
        // The lambda keeps the page's name pointer, which points to a string literal and so
        // outlives the window.
        control<forms::Button>(kButtons[i]).on_click = [page] { forms::open_window(page); };
    }
}

FORMS_WINDOW("ondavera", "Form18", AlgorithmSelector);

}  // namespace suite

/*
 * Shows a glossary of the symbols and units used by the calculators, printed line by line on the
 * window's surface rather than held in controls. The only controls are two copies of a root-hertz
 * picture. On every paint they are moved to follow the first two lines that contain "dB/microPa/".
 * They then sit in the blank space those lines leave after the unit, wherever the font puts it.
 */
#include "suite/pages/glossary.h"

#include <array>
#include <string_view>

#include "forms/describe.h"
#include "forms/windows.h"
#include "pictures/root_hertz.h"

namespace suite {
namespace {

using namespace forms::describe;

// The blank runs after "dB/microPa/" in the first and third lines leave room for the pictures. The
// empty strings separate the groups of symbols.
constexpr std::array<std::string_view, 26> kLines{{
    " NL = livello spettrale di rumore generato dal mare: espresso in dB/microPa/         ",
    " SS = stato del mare: espresso con numeri quali ( 0; 1/2; 1; 2; 4; 6 )",
    " SL = livello spettrale di rumore emesso da una sorgente acustica: in dB/microPa/          ad 1 m.",
    " TL = attenuazione dei raggi acustici per divergenza: espressa in dB",
    " alfa = attenuazione dei raggi acustici per assorbimento: espressa in dB/Km",
    " DI = indice di direttività (guadagno di direttività): espresso in dB",
    " F1; F2 = esterimi inferiore e superiore della banda di ricezione di un sonar passivo; in Hz",
    " Ftx = frequenza di emissione di un sonar attivo: espressa in Hz o KHz",
    " tTx = durata dell'impulso di emissione di un sonar attivo: espressa in Sec.",
    " Bwrx = banda di ricezione del ricevitore sonar attivo per i segnali acustici impulsivi: espressa in Hz",
    " TS = forza del bersaglio: espressa in dB",
    " RC = valore della costante di tempo del rivelatore dei segnali acustici: esperessa in Sec. ",
    " d = indice della probabilità di scoperta e di falso allarme: espresso in numeri puri (vedi curve ROC)",
    "",
    " ANAL.C=f(F,tc)= indice di selezione per funzione di correlazione analogica distinta da:",
    " [F = estremo superiore della banda 0-f in Hz;  tc = ritardo del suono in acqua in microSec.]",
    " ANAL.C=f(F1,F2,tc)= indice di selezione per funzione di correlazione analogica distinta da:",
    " [F1;F2 = estremi della banda F1-F2 in Hz;  tc = ritardo del suono in acqua microSec.]",
    " ANAL.C=f(F,a°,d)= indice di selezione per funzione di correlazione analogica distinta da:",
    " [F = estremo superiore della banda 0-f in Hz;  a° = angolo di provenienza suono rispetto asse base",
    " [ d = lunghezza della base in metri]",
    "",
    " DIG.C=f(F,tc)= indice di selezione per funzione di correlazione digitale distinta da:",
    " [F = estremo superiore della banda 0-f in Hz;  tc = ritardo percorso suono in acqua in microSec.]",
    " DIG.C=f(F1,F2,tc)= indice di selezione per funzione di correlazione digitale distinta da:",
    " [F1;F2 = estremi della banda F1-F2 in Hz;  tc = ritardo percorso suono in acqua in microSec.]",
}};

// The unit after which a root-hertz picture stands, in the blanks that follow.
constexpr std::string_view kPerRootHertz = "dB/microPa/";
constexpr std::array<const char*, 2> kPictures{"Image2(0)", "Image2(1)"};

const forms::FormSpec kSpec{
    .name = "Form17",
    .caption = "Glossario dei termini impiegati in ONDAVERA",
    .font = bold(12),
};

const std::vector<forms::ControlSpec>& controls() {
    // These positions hold only until the first paint moves the pictures.
    static const std::vector<forms::ControlSpec> list{
        picture(kPictures[0], 9360, -120, 705, 495, pictures::root_hertz),
        picture(kPictures[1], 10080, 480, 705, 495, pictures::root_hertz),
    };
    return list;
}

}  // namespace

Glossary::Glossary() : Form(kSpec, controls()) {}

// The surface keeps what was printed, so the lines are printed afresh on a
// cleared surface, from its top left corner, rather than over themselves.
// Each picture is put after the unit of its line as the window's font sets
// it, centred on the line.
void Glossary::Form_Paint() {
    forms::Canvas& surface = canvas();
    surface.clear();
    std::size_t picture = 0;
    for (std::string_view line : kLines) {
        // Taken before printing, so it is the top of the line about to be printed.
        const double top = surface.text_y();
        surface.print(forms::qtext(line));
        const std::size_t unit = line.find(kPerRootHertz);
        // Any line after the second match is printed with no picture, since only two pictures
        // exist.
        if (unit == std::string_view::npos || picture == kPictures.size()) continue;
        auto& image = control<forms::Picture>(kPictures[picture++]);
        // The offset is the width, in the window's font, of the line up to and including the unit.
        // The picture therefore starts right where the unit ends.
        const double after = surface.text_width(forms::qtext(line.substr(0, unit + kPerRootHertz.size())));
        // Vertically the picture's centre goes on the line's middle: the top plus half the text
        // height, in pixels, minus half the picture's height.
        image.move(forms::twips_to_px(after),
                   forms::twips_to_px(top + surface.text_height() / 2) - image.height() / 2);
    }
}

FORMS_WINDOW("ondavera", "Form17", Glossary);

}  // namespace suite

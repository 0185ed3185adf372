/*
 * Writes the target-strength page for a hollow sphere and a hollow cylinder. Both share valid_if
 * for the validity condition and define_wavelength for λ.
 */
#include "pictures/formula_pages/formula_pages.h"

namespace pictures {
namespace {

// Writes the validity sentence, then the 2πr/λ >> 1 condition as a definition with no description,
// so only the sentence is recorded among the words.
void valid_if(PageWriter& page) {
    page.sentence("il calcolo di TS è valido se:");
    page.define(row({fraction("2 π r", "λ"), " >> 1"}));
}

}  // namespace

void reference_target_strength(PageWriter& page) {
    page.title("Calcolo del TS di bersagli di confronto >");
    page.heading("Bersaglio sferico cavo:");
    page.formula(row({"TS = 10 Log ", fenced('(', fraction("r^2", "4"), ')')}));
    page.where();
    page.define("r =", "raggio della sfera in metri");
    valid_if(page);
    // Here the symbol is plain text, and the meaning of the distance is its description.
    page.define("D >> r", "(D = distanza dalla sorgente illuminante)");
    define_wavelength(page);
    page.heading("Bersaglio cilindrico cavo:");
    page.formula(row({"TS = 10 Log ", fenced('[', fraction("r L^2", "1.67 λ"), ']')}));
    page.where();
    page.define("L =", "lunghezza del cilindro in metri");
    define_wavelength(page);
    page.define("r =", "raggio del cilindro in metri");
    valid_if(page);
    page.define(row({"D > ", fraction("L^2", "λ")}), "(D = distanza dalla sorgente illuminante)");
}

}  // namespace pictures

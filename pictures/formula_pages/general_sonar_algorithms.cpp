/*
 * Writes the page of general sonar algorithms: a post-integration recurrence, then the
 * instrumental and operational bearing-error formulas, each followed by definitions of its
 * symbols. The calls go in reading order, since the writer places every line below the one before.
 */
#include "pictures/formula_pages/formula_pages.h"

namespace pictures {

void general_sonar_algorithms(PageWriter& page) {
    page.title("Algoritmi generali per il SONAR >");
    page.heading("Algoritmo di post integrazione per elaborazioni numeriche:");
    // The stored sum is scaled by (1 - 1/ß) before the new sample is added, so a larger ß makes
    // the sum forget more slowly.
    page.formula(row({"Y(m + 1) = Y + Y(m) - ", fraction("Y(m)", "ß")}));
    page.where();
    page.define("Y =", "campione che entra a calcolo in tempo reale");
    page.define("Y(m) =", "memoria di accumulo dei campioni al tempo (m)");
    page.define("Y(m + 1) =", "memoria di accumulo dei campioni al tempo (m + 1)");
    page.define("ß =", "coefficiente che regola il tempo di integrazione");

    page.heading("Algoritmi di calcolo per gli errori di rilevamento:");
    page.subheading("Errore strumentale:");
    page.sentence("L'errore strumentale di rilevamento per un SONAR a fasci preformati si computa come segue:");
    // The exponent is built separately so that its fraction can sit inside the square brackets
    // after Exp, which in turn sit under the 4.
    const Formula exponent = fraction(row({superscript("(n * 3.14 / 720)", "2"), " * ", superscript("(a)", "2")}),
                                      "Log(1 / k)");
    page.formula(row({"err.str.° = ", fraction("4", row({"Exp ", fenced('[', exponent, ']')}))}));
    // Passes the lowercase word instead of the default "Dove:" used by where() elsewhere.
    page.where("dove:");
    page.define("n =", "numero dei fasci preformati");
    page.define("k =", "ordinata di ascissa \"a°\" (sulla curva di direttività del fascio)");
    page.define("a =", "valore angolare (ascissa di \"k\" sulla curva di direttività del fascio)");

    page.subheading("Errore operativo:");
    page.sentence("L'errore operativo di rilevamento per un SONAR si computa come segue:");
    page.formula(row({"err.op° = ", fraction("Δα * 0.354 * (1+ k)^{1/2}", "k * (B * T)^{1/2}")}));
    page.where("dove:");
    page.define("Δα =", "larghezza totale del lobo di direttività a -3 dB");
    page.define("B =", "larghezza di banda del ricevitore sonar");
    page.define("T =", "tempo di integrazione post rivelazione");
    // With no description, only the symbol is drawn, and nothing is added to the writer's words.
    page.define("k = (S/N)^2");
    page.define("S/N =", "rapporto tra la tensione del segnale e la tensione del disturbo all'ingresso del "
                         "sistema di rivelazione del sonar");
}

}  // namespace pictures

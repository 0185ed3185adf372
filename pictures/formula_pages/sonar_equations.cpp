/*
 * Writes the sonar equations page: one passive and two active localisation equations, then one
 * definition per term. Transmission loss is broken into its divergence and absorption parts, and λ
 * is defined through define_wavelength right after DI, which uses it.
 */
#include "pictures/formula_pages/formula_pages.h"

namespace pictures {

void sonar_equations(PageWriter& page) {
    page.title("Equazioni del SONAR >");
    page.heading("Per la localizzazione passiva:");
    page.formula("SL - TL = NL - DI + DT");
    page.heading("Per la localizzazione attiva:");
    page.formula("SL - 2TL + TS = NL - DI + DT");
    page.formula("SL - 2TL + TS = RL + DT");
    page.where();
    page.define("SL =", "livello acustico della sorgente (ad esempio +180dB/µPa)");
    page.define("TL = TL_{div.} + α R", "attenuazione globale per propagazione (R = distanza in Km)");
    page.define("TL_{div.} = 60 + 20 Log R", "attenuazione per divergenza sferica (R = distanza in Km)");
    page.define("TL_{div*} = 60 + 10 Log R", "attenuazione per divergenza sfer./cilindrica (R = distanza in Km)");
    page.define("α = .2f + .00015 f^2", "attenuazione per assorbimento (f = frequenza in KHz)");
    // Each word of a description is laid out as a formula, so "Hz^{1/2}" is read as markup just as
    // symbols are.
    page.define("NL =", "livello spettrale del rumore del mare (ad esempio +62dB/µPa/Hz^{1/2})");
    // DI is a whole formula with a long description, so the description may wrap under the hang
    // that define picks from the formula's width.
    page.define(row({"DI = 10 Log ", fenced('(', fraction("2 L", "λ"), ')')}),
                "guad. di direttività della base (L = lunghezza della base in m.)");
    define_wavelength(page);
    page.define("DT =", "soglia di rivelazione (ad esempio + 12dB)");
    page.define("TS =", "forza del bersaglio (ad esempio + 16dB)");
    page.define("RL =", "livello della riverberazione (ad esempio +70dB/µPa/Hz^{1/2})");
}

}  // namespace pictures

/*
 * Writes the page that opens the correlation algorithms: the principal autocorrelation and
 * cross-correlation. Each is the mean of a product over the integration time T_o and is followed
 * by its definitions.
 */
#include "pictures/formula_pages/formula_pages.h"

namespace pictures {
namespace {

// The mean over the integration time of a product of two functions.
Formula mean_of(const char* product) {
    // Both formulas share everything except the integrand, which is passed as text and set after
    // the integral sign; the whole formula is wrapped in serif.
    return serif(row({"C(t) = ", fraction("1", "T_o"), " ", integral("0", "T_o"), product}));
}

}  // namespace

void principal_correlation(PageWriter& page) {
    page.title("-ALGORITMI PER LA CORRELAZIONE >");
    page.heading("Funzione di autocorrelazione principale:");
    page.formula(mean_of("f(t) f(t + τ) dt"));
    page.where();
    page.define("f(t) =", "funzione del tempo");
    page.define("f(t + τ) =", "funzione ritardata del tempo τ");
    page.define("T_o =", "tempo d' integrazione");
    page.heading("Funzione di correlazione incrociata principale:");
    page.formula(mean_of("f_1(t) · f_2(t) dt"));
    page.where();
    page.define("f_1(t) =", "prima funzione del tempo");
    page.define("f_2(t) =", "seconda funzione del tempo");
    page.define("T_o =", "tempo d' integrazione");
}

}  // namespace pictures

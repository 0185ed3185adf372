/*
 * Writes the page of two particular autocorrelation functions: one for a two-state signal and one
 * for a signal band-limited by a resonant circuit. Each is a heading, a formula and the
 * definitions of its symbols.
 */
#include "pictures/formula_pages/formula_pages.h"

namespace pictures {

void particular_correlation(PageWriter& page) {
    page.heading("Funzione di autocorrelazione analogica per un segnale a due stati:");
    // A plain string is accepted here because it converts to the Formula that formula() takes.
    page.formula("C(r) = exp(-2 k |r|)");
    page.where();
    page.define("k =", "è un coefficiente dipendente dalle caratteristiche del segnale a due stati");
    page.define("r =", "ritardo temporale in Sec.");
    page.heading("Funzione di autocorrelazione analogica per un segnale limitato in banda dalla selettività di "
                 "un circuito risonante:");
    page.formula(row({"C(r) = ", fenced('[', row({"Cos(ω_o r) - ", fraction("1", "2Q"), " Sen(ω_o |r|)"}), ']'),
                      " exp", fenced('(', fraction("-ω_o |r|", "2Q"), ')')}));
    page.where();
    page.define("Q =", "è il coefficiente di merito del circuito risonante");
    page.define("ω_o =", "pulsazione di risonanza del circuito");
    page.define("r =", "ritardo temporale in Sec.");
}

}  // namespace pictures

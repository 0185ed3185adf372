/*
 * Writes the directivity page for straight sonar bases. It gives the single-frequency function of
 * a uniform base, then the band function of an n-sensor base, whose definition list gives d, x, λ
 * and p as formulas alone.
 */
#include "pictures/formula_pages/formula_pages.h"

namespace pictures {

void straight_base_directivity(PageWriter& page) {
    page.title("Caratteristiche di direttività delle basi del SONAR >");
    page.heading("Funzione di direttività di una base rettilinea uniforme alla frequenza f:");
    page.formula(serif(row({"C(β) = ", fraction("Sen[(π L/λ) Sen(β)]", "(π L/λ) Sen(β)")})));
    page.where();
    page.define("L =", "lunghezza della base in metri");
    define_wavelength(page);
    page.define("β =", "angolo misurato rispetto alla normale della base");
    page.heading("Funzione di direttività di una base rettilinea ad n sensori in una banda di frequenze "
                 "compresa tra f_1 ed f_2:");
    // The terms are assembled first so the whole sum can be fenced in braces and raised to the
    // power 1/2. The minus signs here are the character −, not a hyphen.
    const Formula terms = row({fraction("1", "n"), " + ", fraction("2", "n^2"), " ", summation("m = 1", "n−1"),
                               " (n−m) ", fenced('[', fraction("Sen(mpx)", "mpx"), ']'), " Cos[(p+2)mx]"});
    page.formula(serif(row({"C(γ) = ", superscript(fenced('{', terms, '}'), "1/2")})));
    page.where();
    page.define("n =", "numero degli idrofoni");
    // A definition given only as a formula has no description, so it adds nothing to the page's
    // words.
    page.define(row({"d = ", fraction("L", "(n - 1)")}));
    page.define("L =", "lunghezza della base in metri");
    page.define(row({"x = ", fenced('(', fraction("π d", "λ"), ')'), " Sen γ"}));
    page.define("γ =", "angolo rispetto all'asse della base");
    page.define("f_1 =", "frequenza inferiore della bada");
    page.define("f_2 =", "frequenza superiore della banda");
    // This λ uses the upper frequency f_2, unlike the c / f that define_wavelength writes.
    page.define(row({"λ = ", fraction("c", "f_2")}));
    page.define(row({"p = ", fraction("(f_2 - f_1)", "f_1")}));
}

}  // namespace pictures

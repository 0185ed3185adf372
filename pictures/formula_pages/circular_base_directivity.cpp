/*
 * Writes the page on the directivity of a circular base of n sensors: C(α) as the zero-order
 * Bessel function, the integral that defines J_o, then z, λ and α, and the bound on n. aperture()
 * supplies the bracketed 2πD/λ used in three of them.
 */
#include "pictures/formula_pages/formula_pages.h"

namespace pictures {
namespace {

// 2πD/λ, the base's size against the wavelength.
Formula aperture() { return fenced('(', fraction("2πD", "λ"), ')'); }

}  // namespace

void circular_base_directivity(PageWriter& page) {
    page.title("Funzione di direttività di una base circolare ad n sensori alla frequenza f >");
    page.formula(serif(row({"C(α) = J_o ", fenced('[', row({aperture(), " Sen(α/2)"}), ']')})));
    page.where();
    page.define("D =", "diametro della base");
    page.define("J_o", "è il simbolo della funzione di Bessel di ordine zero");
    page.formula(serif(row({"J_o = ", integral("0", "π"), "[Cos(z Cos q)] dq"})));
    // z repeats the argument of J_o, multiplied by 3.14/180.
    page.define(row({"z = ", aperture(), " Sen(α/2) ", fraction("3.14", "180")}));
    page.define(row({"λ = ", fraction("c", "f")}));
    page.define("α =", "angolo rispetto all'asse della base");
    page.define(row({"valida soltanto se n > ", aperture(), " + 2"}));
}

}  // namespace pictures

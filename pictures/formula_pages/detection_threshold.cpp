/*
 * Writes the DT page: a title, a heading, the formula DT = 5 Log(d w / 2 t), and the meaning of d,
 * w and t.
 */
#include "pictures/formula_pages/formula_pages.h"

namespace pictures {

void detection_threshold(PageWriter& page) {
    page.title("CALCOLO DEL DT");
    page.heading("Calcolo della Soglia di rivelazione di un sonar:");
    page.formula(row({"DT = 5 Log ", fenced('(', fraction("d w", "2 t"), ')')}));
    page.where();
    page.define("d =", "parametro probabilistico (da curve ROC)");
    page.define("w =", "banda di lavoro in Hz");
    page.define("t =", "tempo di post integrazione in Sec.");
}

}  // namespace pictures

/*
 * Writes the page on the correlation coefficient of two discrete series: the sum of products over
 * D_α D_β, then the series, their means and their standard deviations. mean and deviation build
 * the same formula for series A or B from the series letter alone.
 */
#include "pictures/formula_pages/formula_pages.h"

namespace pictures {
namespace {

// The mean of a series, and its standard deviation.
Formula mean(const char* s) {
    // QString::arg fills every %1 with the letter, so "A" gives A_m = (A_1+A_2+..+A_n)/n.
    return row({Formula(QStringLiteral("%1_m = ").arg(QLatin1String(s))),
                fraction(Formula(QStringLiteral("(%1_1+%1_2+..+%1_n)").arg(QLatin1String(s))), "n")});
}
Formula deviation(const char* s, const char* name) {
    const QString squares = QStringLiteral("(%1_1-%1_m)^2 + (%1_2-%1_m)^2 + .... + (%1_n-%1_m)^2").arg(QLatin1String(s));
    // The square root is written as the exponent 1/2 on the bracketed sum of squares. The name,
    // such as D_α, is parsed as markup.
    return row({Formula(QString::fromUtf8(name)), " = ", superscript(fenced('[', Formula(squares), ']'), "1/2")});
}

}  // namespace

void correlation_coefficient(PageWriter& page) {
    page.heading("Coefficiente di correlazione per serie discreta di dati:");
    page.formula(row({"C = ", fraction("(A_1-A_m)(B_1-B_m) + (A_2-A_m)(B_2-B_m) + ..... + (A_n-A_m)(B_n-B_m)",
                                       "D_α D_β")}));
    page.where();
    page.define("A_1; A_2; ..; A_n =", "prima serie di dati");
    page.define("B_1; B_2; ..; B_n =", "seconda serie di dati");
    page.define(mean("A"), "media della prima serie");
    page.define(mean("B"), "media della seconda serie");
    page.define(deviation("A", "D_α"), "deviazione standard prima serie");
    page.define(deviation("B", "D_β"), "deviazione standard seconda serie");
}

}  // namespace pictures

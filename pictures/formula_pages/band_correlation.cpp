/*
 * Writes the correlation pages for a band-limited signal, analog and digital, through one shared
 * routine. Each page sets the formula first for a band from 0 to f, then for a band from f_1 to
 * f_2, each followed by its definitions. The digital variant wraps the same pattern in (2/π)
 * Arcsen{…}; the analog one shows the pattern alone.
 */
#include "pictures/formula_pages/formula_pages.h"

namespace pictures {
namespace {

// sin x / x of the band's width, and the carrier of the band's centre.
Formula band_pattern(const char* width) {
    // The argument is built once and used both inside Sen(...) and as the denominator: width "df"
    // gives Sen(2 π df r) over 2 π df r.
    const QString argument = QStringLiteral("2 π %1 r").arg(QString::fromUtf8(width));
    return fraction(Formula(QStringLiteral("Sen(%1)").arg(argument)), Formula(argument));
}
// The offset band is the 0 to df pattern in brackets, multiplied by the carrier at the centre
// frequency f_o.
Formula offset_band_pattern() { return row({fenced('[', band_pattern("df"), ']'), " Cos(2 π f_o r)"}); }

// The analog correlation, or its one-bit counterpart by the arcsine law.
Formula correlation(Formula pattern, bool digital) {
    if (!digital) return row({"C(r) = ", pattern});
    return row({"C(r) = ", fraction("2", "π"), " Arcsen ", fenced('{', pattern, '}')});
}

void band_page(PageWriter& page, const char* kind, bool digital) {
    // Both headings share this text and differ only in the band appended to it.
    const QString heading = QStringLiteral("Funzione di correlazione %1 per un segnale in banda ").arg(kind);
    page.heading(heading + QStringLiteral("0-f:"));
    page.formula(correlation(band_pattern("f"), digital));
    page.where();
    page.define("f =", "la frequenza estrema della banda");
    page.define("r =", "ritardo temporale in Sec.");
    page.heading(heading + QStringLiteral("f_1-f_2:"));
    page.formula(correlation(offset_band_pattern(), digital));
    page.where();
    // df and f_o are defined by whole formulas, so their halves are set as fractions.
    page.define(row({"df = ", fraction("(f_2 - f_1)", "2")}));
    page.define(row({"f_o = ", fraction("(f_2 + f_1)", "2")}));
    page.define("f_2 =", "frequenza superiore della banda");
    page.define("f_1 =", "frequenza inferiore della banda");
    page.define("r =", "ritardo temporale in Sec.");
}

}  // namespace

void analog_correlation(PageWriter& page) { band_page(page, "analogica", false); }

void digital_correlation(PageWriter& page) { band_page(page, "digitale", true); }

}  // namespace pictures

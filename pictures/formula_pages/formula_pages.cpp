/*
 * Fits a page to its 800 x 600 picture by writing it afresh at trial scales. fitted_page tries the
 * largest scale first, then halves the gap between a scale that fits and one that does not,
 * keeping the last page that fit; formula_page_picture returns that page's image.
 */
#include "pictures/formula_pages/formula_pages.h"

#include <utility>

namespace pictures {

void define_wavelength(PageWriter& page) {
    page.define(row({"λ = ", fraction("c", "f")}), "(c = vel. del suono in m/Sec.; f = frequenza in Hz)");
}

PageWriter fitted_page(PageContents contents) {
    const auto write = [contents](double scale) {
        PageWriter writer(scale);
        contents(writer);
        return writer;
    };
    const auto fits = [](const PageWriter& w) { return w.bottom() <= PageWriter::kHeight && w.right() <= PageWriter::kWidth; };
    double small = kSmallestPageScale, large = kLargestPageScale;
    PageWriter best = write(large);
    if (fits(best)) return best;
    // Halves the range between a scale that fits (or the smallest allowed)
    // and one that does not.
    best = write(small);
    // Seven halvings narrow the 0.65-wide range to about 0.005 (0.65 / 128). If no middle scale
    // fits, the page written at the smallest scale is returned, whether it fits or not.
    for (int step = 0; step < 7; ++step) {
        const double middle = (small + large) / 2;
        PageWriter trial = write(middle);
        if (fits(trial)) {
            small = middle;
            best = std::move(trial);
        } else {
            large = middle;
        }
    }
    return best;
}

QImage formula_page_picture(PageContents contents) { return fitted_page(contents).image(); }

}  // namespace pictures

/*
 * Fits each formula page to the writer's picture size by trying scales. It also registers one
 * window without controls for each entry of kFormulaPages, with the fitted picture as its
 * background.
 */
#include "suite/pages/formula_pages.h"

#include <utility>

#include "forms/windows.h"

namespace suite {

void define_wavelength(PageWriter& page) {
    page.define(row({"λ = ", fraction("c", "f")}), "(c = vel. del suono in m/Sec.; f = frequenza in Hz)");
}

PageWriter fitted_page(const FormulaPage& page) {
    const auto write = [&page](double scale) {
        PageWriter writer(scale);
        page.write(writer);
        return writer;
    };
    const auto fits = [](const PageWriter& w) { return w.bottom() <= PageWriter::kHeight && w.right() <= PageWriter::kWidth; };
    double small = kSmallestPageScale, large = kLargestPageScale;
    PageWriter best = write(large);
    // The largest scale is tried first; a page that fits at that scale needs no search.
    if (fits(best)) return best;
    // Halves the range between a scale that fits (or the smallest allowed)
    // and one that does not.
    best = write(small);
    // Seven halvings cut the 0.65 span to about 0.005; the first trial is at 0.925.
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

QImage formula_page_picture(const FormulaPage& page) { return fitted_page(page).image(); }

namespace {

// Each page is a window with no controls whose picture lies at its top left.
template <std::size_t I>
QImage picture() {
    return formula_page_picture(kFormulaPages[I]);
}

template <std::size_t I>
forms::Form* make_page() {
    // Static, so it is built once per page index, while each call returns a new window.
    static const forms::FormSpec description{.name = kFormulaPages[I].name, .caption = kFormulaPages[I].caption,
                                      .background = picture<I>};
    return new forms::Form(description, {});
}

template <std::size_t... I>
bool register_pages(std::index_sequence<I...>) {
    // The && fold stops at the first failed registration, and the pages after it are not
    // registered.
    return (forms::register_window("ondavera", kFormulaPages[I].name, make_page<I>) && ...);
}

[[maybe_unused]] const bool registered = register_pages(std::make_index_sequence<kFormulaPages.size()>());

}  // namespace
}  // namespace suite

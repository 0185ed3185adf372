#include "suite/pages/formula_page_windows.h"

#include <utility>

#include "forms/windows.h"

namespace suite {
namespace {

// Each page is a window with no controls whose picture lies at its top left.
template <std::size_t I>
QImage picture() {
    return pictures::formula_page_picture(kFormulaPages[I].write);
}

template <std::size_t I>
forms::Form* make_page() {
    static const forms::FormSpec description{.name = kFormulaPages[I].name, .caption = kFormulaPages[I].caption,
                                      .background = picture<I>};
    return new forms::Form(description, {});
}

template <std::size_t... I>
bool register_pages(std::index_sequence<I...>) {
    return (forms::register_window("ondavera", kFormulaPages[I].name, make_page<I>) && ...);
}

[[maybe_unused]] const bool registered = register_pages(std::make_index_sequence<kFormulaPages.size()>());

}  // namespace
}  // namespace suite

/*
 * Maps the law list's text to the spreading coefficient through an exact-text table.
 */
#include "suite/range/spreading_choice.h"

#include <array>

#include "common/choice.h"
#include "common/digit_pattern.h"
#include "common/propagation.h"

namespace suite {
namespace {

using common::SpreadingLaw;

constexpr std::array<common::ChoiceRow<double>, 2> kLaws{{
    {"Sferica", common::spreading_coefficient(SpreadingLaw::Spherical)},
    {"Sfer.cil.", common::spreading_coefficient(SpreadingLaw::SphericalThenCylindrical)},
}};

}  // namespace

double spreading_from_law_text(std::string_view text) {
    common::Result k;
    common::select_by_exact_text(text, kLaws, k);
    // Text matching no row leaves k empty, so value_or returns the spherical coefficient.
    return k.value_or(common::spreading_coefficient(SpreadingLaw::Spherical));
}

}  // namespace suite

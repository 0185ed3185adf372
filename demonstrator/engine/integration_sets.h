#pragma once
#include <array>
#include <optional>
#include <string_view>

namespace demonstrator {

// One choice of the integration-time list: the coefficient, time constant,
// video gain divisor and bias it writes, and the RC read-out's text.
struct IntegrationSet {
    std::string_view list_text;
    double alfa;
    float costanterc;
    float guadagnovideo;
    float fondo;
    std::string_view label_text;
};

// The five sets, in the list's order. The RC 0.1 read-out ends in a blank and
// the last list text has a point where the others have a comma.
inline constexpr std::array<IntegrationSet, 5> kIntegrationSets{{
    {"RC=0,1", 0.9985714, 0.1f, 750, 1200, "  0,1 "},
    {"RC=0,2", 0.9992857, 0.2f, 1500, 2500, "  0,2"},
    {"RC=0,4", 0.9996428, 0.4f, 3000, 5000, "  0,4"},
    {"RC=0,8", 0.9998214, 0.8f, 6000, 10000, "  0,8"},
    {"RC=1.6", 0.999910714, 1.6f, 12000, 20000, "  1,6"},
}};

// The set the first clock tick and the scenario switch apply.
inline constexpr const IntegrationSet& kRc01Set = kIntegrationSets[0];

// The set whose list text equals `text` exactly, if any.
std::optional<IntegrationSet> integration_set_by_text(std::string_view text);

// The bias of the set whose time constant is `costanterc` (compared in single
// precision), if any: what releasing the bias switch restores.
std::optional<float> bias_of_time_constant(float costanterc);

}  // namespace demonstrator

/*
 * Looks up an integration set in kIntegrationSets by its list text, or its bias by its time
 * constant.
 */
#include "demonstrator/engine/integration_sets.h"

namespace demonstrator {

std::optional<IntegrationSet> integration_set_by_text(std::string_view text) {
    std::optional<IntegrationSet> chosen;
    // The last equal text wins; the five texts differ, so at most one matches.
    for (const IntegrationSet& set : kIntegrationSets)
        if (set.list_text == text) chosen = set;
    return chosen;
}

std::optional<float> bias_of_time_constant(float costanterc) {
    for (const IntegrationSet& set : kIntegrationSets)
        if (set.costanterc == costanterc) return set.fondo;
    return std::nullopt;
}

}  // namespace demonstrator

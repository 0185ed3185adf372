#pragma once
#include <vector>

#include "forms/control_spec.h"

namespace suite {

// The passive-range window's controls: the suite's, with every field and the
// law list, and the fixed-parameter build's, with RC, d and the table of
// detection indexes.
const std::vector<forms::ControlSpec>& suite_passive_range_controls();
const std::vector<forms::ControlSpec>& fixed_passive_range_controls();

}  // namespace suite

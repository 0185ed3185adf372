#pragma once
#include <string_view>

namespace suite {

// The spreading coefficient K chosen by the range calculators' law list:
// "Sferica" 20, "Sfer.cil." 10; any other text keeps the spherical law.
double spreading_from_law_text(std::string_view text);

}  // namespace suite

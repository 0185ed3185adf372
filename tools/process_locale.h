#pragma once
#include <string>

namespace tools {

// Sets the whole process's locale as a user's environment would: the C
// library's (NAME.UTF-8 where the machine has it) and Qt's default. "C" gives
// the plain C locale.
void set_process_locale(const std::string& name);

}  // namespace tools

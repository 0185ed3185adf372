#pragma once
#include <string>

namespace tools {

// Unless a platform is already chosen, runs Qt on its offscreen platform with
// one large 96 dpi screen (1920 x 1200), so that maximised windows hold every
// control. Call before the application object is made.
void use_offscreen_screen();

// The platform argument for that screen. Its configuration is an anonymous
// in-memory file that lives as long as the process and is never on disk;
// plain "offscreen" if no such file can be made.
std::string large_offscreen_platform();

}  // namespace tools

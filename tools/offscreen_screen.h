#pragma once

namespace tools {

// Unless a platform is already chosen, runs Qt on its offscreen platform with
// one large 96 dpi screen (1920 x 1200), so that maximised windows hold every
// control. Call before the application object is made.
void use_offscreen_screen();

}  // namespace tools

#include "tools/offscreen_screen.h"

#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

namespace tools {

std::string large_offscreen_platform() {
    // Left open across exec: a child started with the same environment (a
    // test re-running its program) finds the same screen.
    const int fd = memfd_create("formdriver-screen", 0);
    if (fd < 0) return "offscreen";
    const std::string json =
        R"({"synchronousWindowSystemEvents": true, "screens": [{"name": "screen", "x": 0, "y": 0,)"
        R"( "width": 1920, "height": 1200, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    if (write(fd, json.data(), json.size()) != static_cast<ssize_t>(json.size())) {
        close(fd);
        return "offscreen";
    }
    return "offscreen:configfile=/proc/self/fd/" + std::to_string(fd);
}

void use_offscreen_screen() {
    if (std::getenv("QT_QPA_PLATFORM")) return;
    setenv("QT_QPA_PLATFORM", large_offscreen_platform().c_str(), 1);
}

}  // namespace tools

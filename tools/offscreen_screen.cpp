#include "tools/offscreen_screen.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace tools {

void use_offscreen_screen() {
    if (std::getenv("QT_QPA_PLATFORM")) return;
    char path[] = "/tmp/formdriver-screen-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return;
    }
    const std::string json =
        R"({"synchronousWindowSystemEvents": true, "screens": [{"name": "screen", "x": 0, "y": 0,)"
        R"( "width": 1920, "height": 1200, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    const ssize_t written = write(fd, json.data(), json.size());
    close(fd);
    const std::string platform = written == static_cast<ssize_t>(json.size())
                                     ? std::string("offscreen:configfile=") + path
                                     : std::string("offscreen");
    setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
}

}  // namespace tools

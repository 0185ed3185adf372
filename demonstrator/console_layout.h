#pragma once
#include <vector>

#include "demonstrator/console_build.h"
#include "forms/control_spec.h"
#include "forms/form.h"

namespace demonstrator {

// The console window `Form1`: its caption, dark green ground and font.
extern const forms::FormSpec kConsoleForm;

// The console's controls for a build, bottom first: the display's mask, scale
// lines and scale text lie beneath the frames of the read-outs, the operator
// panel, the simulator panel and the timer strip; the target S/N slider and
// the target list lie on the window over the simulator panel.
std::vector<forms::ControlSpec> console_controls(const ConsoleBuild& build);

}  // namespace demonstrator

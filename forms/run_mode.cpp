/*
 * Holds the process-wide run mode in one global, Live until set.
 */
#include "forms/run_mode.h"

namespace forms {
namespace {

RunMode g_mode = RunMode::Live;

}  // namespace

void set_run_mode(RunMode mode) { g_mode = mode; }

RunMode run_mode() { return g_mode; }

}  // namespace forms

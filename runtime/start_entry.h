#pragma once

#include "project.h"
#include "windowing_layer.h"

namespace korvale::rt {

// The windowing layer of the platform the program was built for.
WindowingLayer& PlatformWindowing();

// The process entry's one call: builds the start-up window from its stored
// description, shows it, delivers events until no window is loaded, and
// ends the process. A description that does not read, or a run-time error
// that nothing handles, is shown to the user and ends the process with a
// non-zero status.
[[noreturn]] void StartEntry(const ProjectDescription& project);

}  // namespace korvale::rt

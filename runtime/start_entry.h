#pragma once

#include "runtime/project.h"
#include "runtime/windowing_layer.h"

namespace korvale::rt {

// The start of a program: builds the start-up window from its stored
// description, shows it through the windowing layer it is given, delivers
// events until no window is loaded, and ends the process. A description
// that does not read, or a run-time error that nothing handles, is shown to
// the user under the program's title and ends the process with a non-zero
// status.
[[noreturn]] void StartEntry(const ProjectDescription& project, WindowingLayer& windowing);

}  // namespace korvale::rt

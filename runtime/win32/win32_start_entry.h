#pragma once

#include "runtime/project.h"

namespace korvale::rt::win32 {

// The process entry's one call on Windows: the runtime's start entry, given
// this platform's windowing layer. Never returns.
[[noreturn]] void StartEntry(const ProjectDescription& project);

}  // namespace korvale::rt::win32

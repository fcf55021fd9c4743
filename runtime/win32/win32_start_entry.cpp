/*
 * Starts the project through the runtime's own start entry, handing it the Win32 windowing layer.
 */
#include "runtime/win32/win32_start_entry.h"

#include "runtime/start_entry.h"
#include "runtime/win32/win32_windowing.h"

namespace korvale::rt::win32 {

void StartEntry(const ProjectDescription& project) { rt::StartEntry(project, Windowing()); }

}  // namespace korvale::rt::win32

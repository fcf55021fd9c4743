#pragma once

#include <windows.h>

namespace korvale::rt::win32 {

// An owner-drawn button turns the second press of a quick double-click into
// a double-click notification and nothing else: no pushed look, no click.
// The platform's own push buttons take that press as a press, and so do
// ours once this is done to them: the button shows pushed, and a release
// inside it clicks it.
bool PressOnDoubleClick(HWND button);

}  // namespace korvale::rt::win32

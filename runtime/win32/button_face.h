#pragma once

#include <windows.h>

namespace korvale::rt::win32 {

// Draws a push button whose face its window draws: raised, or sunken while
// pressed, in its back colour; its caption in the button's font, centred
// and broken at spaces across the button's whole width; and the focus
// rectangle while it has the focus.
void DrawButtonFace(const DRAWITEMSTRUCT& item, COLORREF back_colour, COLORREF text_colour);

}  // namespace korvale::rt::win32

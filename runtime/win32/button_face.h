#pragma once

#include <windows.h>

#include <array>
#include <string>

#include "runtime/win32/gdi_handle.h"

namespace korvale::rt::win32 {

// A look of a face, drawn once and kept: its bitmap stays selected in its
// own memory DC, which goes first, since under Wine a bitmap selected anew
// into a DC costs more than the copy that draws it.
struct ButtonLook {
    Bitmap bitmap;
    MemoryDc dc;
};

// What a push button whose face its window draws shows: the very caption
// and font the button is given, neither of which changes after. Each look
// of the face (at rest or pressed, with or without the focus) is laid out
// and drawn at its first draw and kept, so a redraw reads nothing back from
// the button, measures nothing again and is one copy. The font is borrowed
// from the window's font cache.
struct ButtonFace {
    std::u16string caption;
    HFONT font;
    COLORREF back_colour;
    COLORREF text_colour;
    std::array<ButtonLook, 4> looks{};
};

// Draws the face: raised, or sunken while pressed, in its back colour; its
// caption in its font, centred and broken at spaces across the button's
// whole width; and the focus rectangle while it has the focus.
void DrawButtonFace(const DRAWITEMSTRUCT& item, ButtonFace& face);

}  // namespace korvale::rt::win32

#pragma once

#include <windows.h>

#include <string>

namespace korvale::rt::win32 {

// What a push button whose face its window draws shows, laid out once when
// the button is made, from the very caption and font the button is given:
// neither changes after, so a redraw (a press, a move of the focus) reads
// nothing back from the button and measures nothing again. The font is
// borrowed from the window's font cache.
struct ButtonFace {
    std::u16string caption;
    HFONT font;
    COLORREF back_colour;
    COLORREF text_colour;
    int text_height;  // of the caption broken across the face's width
};

// The face of this button, made at its final size.
ButtonFace MakeButtonFace(HWND button, std::u16string caption, HFONT font, COLORREF back_colour,
                          COLORREF text_colour);

// Draws the face: raised, or sunken while pressed, in its back colour; its
// caption in its font, centred and broken at spaces across the button's
// whole width; and the focus rectangle while it has the focus.
void DrawButtonFace(const DRAWITEMSTRUCT& item, const ButtonFace& face);

}  // namespace korvale::rt::win32

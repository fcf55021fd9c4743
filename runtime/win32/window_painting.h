#pragma once

#include <windows.h>

#include <span>
#include <variant>
#include <vector>

#include "font_cache.h"
#include "picture_cache.h"
#include "runtime/control.h"
#include "runtime/form.h"

namespace korvale::rt::win32 {

// The controls that a window paints itself, rather than leaving them to a
// child window: its labels and its pictures. Each holds what painting it
// needs; a label's text is read from the label whenever it is painted.
struct PaintedLabel {
    const Label* label;
    RECT rect;
    HFONT font;
    COLORREF fore_colour;
    COLORREF back_colour;  // fills the label behind its text
};

struct PaintedPicture {
    RECT rect;
    Picture picture;
};

using PaintedControl = std::variant<PaintedLabel, PaintedPicture>;

// A form's labels and pictures, back to front: the order they are painted in.
std::vector<PaintedControl> PaintedControlsOf(const Form& form, FontCache& fonts, PictureCache& pictures);

// Fills the client area with the window's own background, then paints the
// controls over it, back to front.
void PaintWindow(HDC dc, const RECT& client, HBRUSH background, std::span<const PaintedControl> controls);

}  // namespace korvale::rt::win32

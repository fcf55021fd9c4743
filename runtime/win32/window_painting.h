#pragma once

#include <windows.h>

#include <span>
#include <variant>
#include <vector>

#include "runtime/control.h"
#include "runtime/form.h"
#include "runtime/win32/font_cache.h"
#include "runtime/win32/picture_cache.h"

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
    RECT rect;  // where it is drawn: at its own size from its control's top left corner
    Picture picture;
};

using PaintedControl = std::variant<PaintedLabel, PaintedPicture>;

// A form's labels and pictures, back to front: the order they are painted in.
std::vector<PaintedControl> PaintedControlsOf(const Form& form, FontCache& fonts, PictureCache& pictures);

// Paints just the part `area` of the client area, and nothing outside it:
// the window's own background, then the controls that cross it, back to
// front, the pictures drawn from the memory DC `pictures`, which is left
// holding the last of them. The DC painted is left as it was found.
void PaintWindow(HDC dc, HDC pictures, const RECT& area, HBRUSH background,
                 std::span<const PaintedControl> controls);

}  // namespace korvale::rt::win32

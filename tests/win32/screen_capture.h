#pragma once

#include <windows.h>

#include <string_view>

#include "tests/win32/pictures.h"

namespace korvale::test {

// A 32-bit bitmap with a DC to draw into or copy onto, read back as pixels.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC dc() const { return dc_; }
    PixelGrid Pixels() const;

private:
    int width_;
    int height_;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ previous_;
    const std::uint32_t* bits_ = nullptr;
};

// The client area of a window as the window shows it now, its child windows included.
PixelGrid CaptureClient(HWND window);

PixelGrid Crop(const PixelGrid& grid, const RECT& rect);

// How a label of this size ought to look with this text: the 3-D face
// colour, and the text in 18-point "MS Sans Serif" in the colour, from the
// top left, lines broken at spaces to fit the width.
PixelGrid ExpectedLabel(SIZE size, std::u16string_view text, COLORREF colour);

// How a push button of this size ought to look with this caption: the 3-D
// face colour inside a raised edge, or a sunken one with the caption a pixel
// down and right while pressed; the caption in 8-point "MS Sans Serif" in the
// button text colour, centred both ways and broken at spaces across the
// face; and the dotted focus rectangle just inside the edge while it has the focus.
struct ButtonState {
    bool pressed;
    bool focused;
};
PixelGrid ExpectedButtonFace(SIZE size, std::u16string_view caption, ButtonState state);

}  // namespace korvale::test

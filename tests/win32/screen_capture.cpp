/*
 * Captures a window's client area as pixels and draws, with plain GDI calls, the labels and
 * buttons it is compared with. Captured and expected pictures both go through a Canvas, so they
 * end up in the same pixel format and can be compared exactly. The expected pictures take their
 * colours from the system at the time of the call, so they follow its current settings.
 */
#include "tests/win32/screen_capture.h"

#include <algorithm>

namespace korvale::test {

Canvas::Canvas(int width, int height) : width_(width), height_(height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // rows from the top
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    // The pixel memory belongs to the bitmap, so bits_ is valid only until the destructor deletes
    // it.
    bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bits_ = static_cast<const std::uint32_t*>(bits);
    dc_ = CreateCompatibleDC(nullptr);
    previous_ = SelectObject(dc_, bitmap_);
}

// The order matters: the bitmap must be out of the DC before it can be deleted.
Canvas::~Canvas() {
    SelectObject(dc_, previous_);
    DeleteDC(dc_);
    DeleteObject(bitmap_);
}

// GDI may batch drawing calls, so they are flushed before the memory is read directly. If no
// bitmap could be made, the grid keeps its size but has no pixels, and At throws on it.
PixelGrid Canvas::Pixels() const {
    GdiFlush();
    PixelGrid grid{width_, height_, {}};
    if (!bits_) return grid;
    for (int i = 0; i < width_ * height_; ++i) {
        const std::uint32_t pixel = bits_[i];  // 0x00RRGGBB
        grid.pixels.push_back(RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF));
    }
    return grid;
}

// Paints only what is already waiting to be repainted and invalidates nothing itself, so pixels
// spoiled without the window being told still show in the capture.
PixelGrid CaptureClient(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    RECT client;
    GetClientRect(window, &client);
    const Canvas canvas(client.right, client.bottom);
    HDC screen = GetDC(window);
    BitBlt(canvas.dc(), 0, 0, client.right, client.bottom, screen, 0, 0, SRCCOPY);
    ReleaseDC(window, screen);
    return canvas.Pixels();
}

// The right and bottom edges are left out, as usual for a RECT. The rectangle must lie within the
// grid's width, since At checks only against the last pixel.
PixelGrid Crop(const PixelGrid& grid, const RECT& rect) {
    PixelGrid part{rect.right - rect.left, rect.bottom - rect.top, {}};
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x) part.pixels.push_back(grid.At(x, y));
    return part;
}

namespace {

// "MS Sans Serif" of this character height in pixels.
HFONT SansSerif(int height) {
    LOGFONTW logical{};
    // A negative height asks for the character height without internal leading, which is how point
    // sizes convert: 18 x 96 / 72 = 24.
    logical.lfHeight = -height;
    logical.lfWeight = FW_NORMAL;
    logical.lfCharSet = ANSI_CHARSET;
    lstrcpyW(logical.lfFaceName, L"MS Sans Serif");
    return CreateFontIndirectW(&logical);
}

// Draws text in the font and colour, laid out as DrawText does with the format.
int Write(HDC dc, std::u16string_view text, HFONT font, COLORREF colour, RECT& rect, UINT format) {
    // The old font is put back at the end so that the caller can delete its own.
    const HGDIOBJ previous = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colour);
    const int height =
        DrawTextW(dc, reinterpret_cast<const wchar_t*>(text.data()), static_cast<int>(text.size()), &rect, format);
    SelectObject(dc, previous);
    return height;
}

}  // namespace

PixelGrid ExpectedLabel(SIZE size, std::u16string_view text, COLORREF colour) {
    const Canvas canvas(size.cx, size.cy);
    RECT rect{0, 0, size.cx, size.cy};
    FillRect(canvas.dc(), &rect, GetSysColorBrush(COLOR_3DFACE));
    HFONT font = SansSerif(24);  // 18 points at 96 dots an inch
    Write(canvas.dc(), text, font, colour, rect, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
    DeleteObject(font);
    return canvas.Pixels();
}

PixelGrid ExpectedButtonFace(SIZE size, std::u16string_view caption, ButtonState state) {
    const Canvas canvas(size.cx, size.cy);
    RECT face{0, 0, size.cx, size.cy};
    FillRect(canvas.dc(), &face, GetSysColorBrush(COLOR_3DFACE));
    DrawEdge(canvas.dc(), &face, state.pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);

    HFONT font = SansSerif(11);  // 8 points at 96 dots an inch
    constexpr UINT kFormat = DT_CENTER | DT_WORDBREAK | DT_NOPREFIX;
    RECT text{3, 2, size.cx - 3, size.cy - 2};  // clear of the two-pixel edge
    // DT_CALCRECT draws nothing and overwrites the rectangle it is given, so the measuring works
    // on a copy.
    RECT measured = text;
    const int height = Write(canvas.dc(), caption, font, 0, measured, kFormat | DT_CALCRECT);
    // DT_VCENTER works only for single lines, so the block is centred by hand. In a button 40
    // high, text 26 high has 36 rows to sit in and moves down 5, from 2 to 7. A caption too tall
    // for the space stays at the top.
    text.top += std::max<LONG>(0, (text.bottom - text.top - height) / 2);
    if (state.pressed) OffsetRect(&text, 1, 1);
    Write(canvas.dc(), caption, font, GetSysColor(COLOR_BTNTEXT), text, kFormat);
    DeleteObject(font);

    if (state.focused) {
        RECT focus{3, 3, size.cx - 3, size.cy - 3};
        DrawFocusRect(canvas.dc(), &focus);
    }
    return canvas.Pixels();
}

}  // namespace korvale::test

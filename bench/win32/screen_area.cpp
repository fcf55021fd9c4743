/*
 * Reads a rectangle of the screen by blitting it into a 32-bit bitmap whose memory is directly
 * readable. The DCs and the bitmap are made once and reused by each read.
 */
#include "bench/win32/screen_area.h"

#include <stdexcept>

namespace korvale::bench {
namespace {

int Width(const RECT& rect) { return rect.right - rect.left; }
int Height(const RECT& rect) { return rect.bottom - rect.top; }

}  // namespace

ScreenArea::ScreenArea(const RECT& on_screen)
    : rect_(on_screen), screen_(GetDC(nullptr)), copy_(CreateCompatibleDC(nullptr)) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = Width(rect_);
    info.bmiHeader.biHeight = -Height(rect_);  // rows from the top
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bits_ = static_cast<const std::uint32_t*>(bits);
    previous_ = SelectObject(copy_, bitmap_);
    if (!screen_ || !copy_ || !bits_) throw std::runtime_error("cannot read the screen");
}

ScreenArea::~ScreenArea() {
    // The bitmap must be out of the DC before it can be deleted.
    SelectObject(copy_, previous_);
    DeleteObject(bitmap_);
    DeleteDC(copy_);
    ReleaseDC(nullptr, screen_);
}

std::vector<std::uint32_t> ScreenArea::Read() const {
    if (!BitBlt(copy_, 0, 0, Width(rect_), Height(rect_), screen_, rect_.left, rect_.top, SRCCOPY))
        throw std::runtime_error("cannot read the screen");
    // GDI may batch the blit, so it is flushed before the bitmap's memory is read.
    GdiFlush();
    // Rows of 32-bit pixels need no padding, so they follow one another without gaps.
    return {bits_, bits_ + Width(rect_) * Height(rect_)};
}

}  // namespace korvale::bench

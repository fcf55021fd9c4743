/*
 * Keeps a memory DC with a bitmap of the client area's size selected into it: Fit makes or reuses
 * the pair, and CopyTo puts a painted part at the same place on the screen.
 */
#include "runtime/win32/offscreen_buffer.h"

namespace korvale::rt::win32 {

OffscreenBuffer::~OffscreenBuffer() { FreeBitmap(); }

HDC OffscreenBuffer::Fit(HDC screen, SIZE size) {
    // A minimised window keeps its bitmap for when it is restored.
    if (size.cx <= 0 || size.cy <= 0) return nullptr;
    if (bitmap_ && size.cx == size_.cx && size.cy == size_.cy) return dc_.get();
    if (!dc_) dc_.reset(CreateCompatibleDC(screen));
    if (!dc_) return nullptr;
    FreeBitmap();
    // Made to match the screen's DC: a new memory DC holds a monochrome bitmap, and one compatible
    // with that would lose the colours.
    bitmap_.reset(CreateCompatibleBitmap(screen, size.cx, size.cy));
    if (!bitmap_) return nullptr;
    previous_ = SelectObject(dc_.get(), bitmap_.get());
    size_ = size;
    return dc_.get();
}

void OffscreenBuffer::CopyTo(HDC screen, const RECT& area) const {
    if (!bitmap_) return;
    BitBlt(screen, area.left, area.top, area.right - area.left, area.bottom - area.top, dc_.get(), area.left,
           area.top, SRCCOPY);
}

void OffscreenBuffer::FreeBitmap() {
    // GDI does not delete a bitmap while a DC holds it, so the DC's first one goes back in.
    if (previous_) SelectObject(dc_.get(), previous_);
    previous_ = nullptr;
    bitmap_.reset();
}

}  // namespace korvale::rt::win32

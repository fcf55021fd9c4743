#include "offscreen_buffer.h"

namespace korvale::rt::win32 {

OffscreenBuffer::OffscreenBuffer(HDC screen, SIZE size) : dc_(CreateCompatibleDC(screen)) {
    if (!dc_ || size.cx <= 0 || size.cy <= 0) return;
    bitmap_.reset(CreateCompatibleBitmap(screen, size.cx, size.cy));
    if (bitmap_) previous_ = SelectObject(dc_.get(), bitmap_.get());
}

OffscreenBuffer::~OffscreenBuffer() {
    if (previous_) SelectObject(dc_.get(), previous_);
}

void OffscreenBuffer::CopyTo(HDC screen, const RECT& area) const {
    if (!dc()) return;
    BitBlt(screen, area.left, area.top, area.right - area.left, area.bottom - area.top, dc_.get(), area.left,
           area.top, SRCCOPY);
}

}  // namespace korvale::rt::win32

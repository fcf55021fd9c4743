#pragma once

#include <windows.h>

#include "runtime/win32/gdi_handle.h"

namespace korvale::rt::win32 {

// A bitmap the size of a client area to paint into before a part of it goes
// on the screen in one copy, so that nothing painted behind shows for a
// moment. It lives as long as its window, and is made again only when the
// client area changes size.
class OffscreenBuffer {
public:
    OffscreenBuffer() = default;
    ~OffscreenBuffer();
    OffscreenBuffer(const OffscreenBuffer&) = delete;
    OffscreenBuffer& operator=(const OffscreenBuffer&) = delete;

    // The buffer's DC at this size, which its pixels outside the part about
    // to be painted need not keep. Null when there is nothing to paint into
    // (a minimised window) or no bitmap could be made.
    HDC Fit(HDC screen, SIZE size);
    void CopyTo(HDC screen, const RECT& area) const;

private:
    void FreeBitmap();

    MemoryDc dc_;
    Bitmap bitmap_;
    SIZE size_{};
    HGDIOBJ previous_ = nullptr;
};

}  // namespace korvale::rt::win32

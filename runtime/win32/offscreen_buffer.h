#pragma once

#include <windows.h>

#include "gdi_handle.h"

namespace korvale::rt::win32 {

// A bitmap to paint a whole client area into before it goes on the screen
// in one copy, so that nothing painted behind shows for a moment.
class OffscreenBuffer {
public:
    OffscreenBuffer(HDC screen, SIZE size);
    ~OffscreenBuffer();
    OffscreenBuffer(const OffscreenBuffer&) = delete;
    OffscreenBuffer& operator=(const OffscreenBuffer&) = delete;

    // Null when there is nothing to paint into (a minimised window).
    HDC dc() const { return bitmap_ ? dc_.get() : nullptr; }
    void CopyTo(HDC screen, const RECT& area) const;

private:
    MemoryDc dc_;
    Bitmap bitmap_;
    HGDIOBJ previous_ = nullptr;
};

}  // namespace korvale::rt::win32

#pragma once

#include <windows.h>

#include <cstdint>

#include "runtime/class_defaults.h"

namespace korvale::rt::win32 {

// A stored colour as GDI takes it; a system colour as the user's scheme has it now.
inline COLORREF ColourRef(std::uint32_t colour) {
    if (colour & kSystemColour) return GetSysColor(static_cast<int>(colour & 0xFF));
    return colour & 0x00FFFFFF;
}

}  // namespace korvale::rt::win32

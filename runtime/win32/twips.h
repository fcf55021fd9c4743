#pragma once

#include <windows.h>

#include "runtime/form_description.h"

namespace korvale::rt::win32 {

// The process declares no awareness of screen density, so the system shows
// it a screen of 96 dots an inch, and 15 twips make a pixel.
inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kPixelsPerInch = 1440 / kTwipsPerPixel;

constexpr int Pixels(std::int32_t twips) { return twips / kTwipsPerPixel; }

constexpr RECT PixelRect(const Rect& rect) {
    const int left = Pixels(rect.left);
    const int top = Pixels(rect.top);
    return {left, top, left + Pixels(rect.width), top + Pixels(rect.height)};
}

}  // namespace korvale::rt::win32

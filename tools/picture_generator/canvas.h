#pragma once

#include <array>

#include "tools/picture_generator/rgb.h"

namespace korvale::pictures {

constexpr int kPictureSize = 100;
constexpr int kPixelCount = kPictureSize * kPictureSize;

struct Point {
    int x = 0;
    int y = 0;
};

constexpr int IndexOf(int x, int y) { return y * kPictureSize + x; }
constexpr Point PointOf(int index) { return {index % kPictureSize, index / kPictureSize}; }
constexpr bool Inside(int x, int y) { return x >= 0 && y >= 0 && x < kPictureSize && y < kPictureSize; }

// The background picture as it is displayed: (0, 0) at the top left, x to
// the right, y downward.
class Canvas {
public:
    Rgb& at(int x, int y) { return pixels_[static_cast<std::size_t>(IndexOf(x, y))]; }
    const Rgb& at(int x, int y) const { return pixels_[static_cast<std::size_t>(IndexOf(x, y))]; }
    Rgb& at(int index) { return pixels_[static_cast<std::size_t>(index)]; }
    const Rgb& at(int index) const { return pixels_[static_cast<std::size_t>(index)]; }

private:
    std::array<Rgb, kPixelCount> pixels_{};
};

}  // namespace korvale::pictures

#pragma once

#include <array>
#include <cstdint>

namespace korvale::pictures {

constexpr int kIconSize = 32;

// The icon's pixels as palette indices, [y][x] with y downward.
using IconPixels = std::array<std::array<std::uint8_t, kIconSize>, kIconSize>;

// The window icon: a white star burst with a halo on a navy square inside a
// black border, six distant stars, and a teal and blue ground strip.
IconPixels DrawStarIcon();

}  // namespace korvale::pictures

#pragma once

#include <array>
#include <string>
#include <vector>

#include "tools/picture_generator/canvas.h"

namespace korvale::pictures {

// An average colour the picture must show: the mean of each channel over the
// named pixels, rounded to the nearest whole value.
struct AverageFigure {
    std::string name;
    std::vector<int> pixels;
    Rgb mean;
};

// The picture's averages. The sky and the hill are told apart by colour
// (blue over green is sky), so their pixels are read off the canvas.
std::vector<AverageFigure> AverageFigures(const Canvas& canvas);

struct ColourCount {
    Rgb colour;
    int pixels;
};

// The eight commonest colours, each with exactly this many pixels; every
// other colour has fewer than the last of them.
constexpr std::array<ColourCount, 8> kCommonest{{
    {{0x08, 0x00, 0x52}, 372},
    {{0x08, 0x04, 0x52}, 241},
    {{0x08, 0x00, 0x4A}, 240},
    {{0x4A, 0x5D, 0x7B}, 239},
    {{0x42, 0x55, 0x73}, 198},
    {{0x10, 0x04, 0x52}, 183},
    {{0x39, 0x51, 0x73}, 183},
    {{0x00, 0x00, 0x52}, 180},
}};

constexpr int kDistinctColours = 1444;

// Sky is what is bluer than it is green, within the photograph.
constexpr bool IsSky(const Rgb& colour) { return colour.b > colour.g; }

}  // namespace korvale::pictures

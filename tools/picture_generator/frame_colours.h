#pragma once

#include <array>

#include "tools/picture_generator/rgb.h"

namespace korvale::pictures {

// The frame's colours as the picture must show them, each an average.
constexpr Rgb kOutlineRowMean{0x3C, 0x29, 0x49};     // row 55 from x = 35
constexpr Rgb kOutlineColumnMean{0x36, 0x22, 0x37};  // column 35 from y = 55

// Every outline pixel is dark and dull purple: green below red and blue.
constexpr bool IsDullPurple(const Rgb& colour) {
    return colour.g < colour.r && colour.g < colour.b && colour.Sum() < 250;
}

// The left band over rows 61 to 99, from outside in: brown, four golds, dark olive.
constexpr std::array<Rgb, 6> kColumnMeans{{
    {0x5A, 0x40, 0x27},
    {0xBC, 0x9C, 0x62},
    {0xBA, 0x9C, 0x45},
    {0xA9, 0x8C, 0x2F},
    {0x92, 0x77, 0x29},
    {0x6B, 0x5C, 0x2B},
}};

// The top band over columns 42 to 99, from outside in, brightest outside.
constexpr std::array<Rgb, 5> kRowMeans{{
    {0xCB, 0xAB, 0x45},
    {0xC9, 0xAD, 0x45},
    {0xB4, 0x9B, 0x32},
    {0xA2, 0x81, 0x23},
    {0x86, 0x69, 0x2B},
}};

// The two frame pixels named by colour: where the top band's outer row
// starts, and its far end, the brightest pixel of the frame.
constexpr int kBandRowStartX = 37;
constexpr Rgb kBandRowStartColour{0xA5, 0x7D, 0x4A};
constexpr int kFrameBrightestX = 99;
constexpr Rgb kFrameBrightestColour{0xE7, 0xD3, 0x63};

}  // namespace korvale::pictures

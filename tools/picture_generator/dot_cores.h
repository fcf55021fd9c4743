#pragma once

#include <vector>

#include "tools/picture_generator/rgb.h"

namespace korvale::pictures {

// The colours of the 500 dots' brightest pixels, dimmest first: from a dim
// violet #5A498C through the median #B5A6BD to a near white #FFF3FF. Every
// channel climbs together along the way, so whichever channel or brightness
// the cores are ordered by, the order and the median are the same.
std::vector<Rgb> DotCoreColours();

// A navy pixel in the field's sense: red to 0x18, green to 0x10, blue from 0x40.
constexpr bool IsNavy(const Rgb& colour) { return colour.r <= 0x18 && colour.g <= 0x10 && colour.b >= 0x40; }

}  // namespace korvale::pictures

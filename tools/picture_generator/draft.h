#pragma once

#include <array>
#include <cstdint>

#include "tools/picture_generator/canvas.h"

namespace korvale::pictures {

// What the corrector may still do to a pixel once the painters are done,
// and within which bounds; a locked pixel keeps its colour.
enum class Role : std::uint8_t {
    kLocked,   // navy ground, dot cores, the frame's two named pixels, the speck
    kFade,     // dim glow around a dot: stays below the dot threshold, never navy, bluer than green
    kDotBody,  // the rest of a dot: stays a dot pixel, dimmer than its core, bluer than green
    kOutline,  // stays a dark, dull purple
    kFrame,    // stays below the frame's brightest pixel
    kSky,      // stays blue over green, within the photograph's dimness
    kHill,     // stays green over blue, within the photograph's dimness
};

// The picture while it is being made: the colours and each pixel's role.
struct Draft {
    Canvas canvas;
    std::array<Role, kPixelCount> roles{};
    std::array<Rgb, kPixelCount> cores{};  // for a dot body: its dot's core colour
};

}  // namespace korvale::pictures

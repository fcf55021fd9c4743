#pragma once

#include <cstdint>

#include "tools/picture_generator/rgb.h"

namespace korvale::pictures {

// Every colour of the background keeps to what a 5-6-5 pixel can hold: 32
// levels of red and of blue, 64 of green, each widened to a byte by repeating
// its top bits. Painting works in bytes and snaps to the nearest level.
constexpr int LevelCount(int channel) { return channel == 1 ? 64 : 32; }

constexpr int LevelValue(int channel, int level) {
    return channel == 1 ? level * 4 + level / 16 : level * 8 + level / 4;
}

// The level whose value lies nearest to value (clamped to a byte).
int NearestLevel(int channel, int value);

// The exact level of a byte, or -1 when the byte is off the grid.
int LevelOf(int channel, int value);

Rgb Snap(int red, int green, int blue);

bool OnGrid(const Rgb& colour);

// A colour's place among the 65,536 grid colours, for counting them.
constexpr int kGridColours = 32 * 64 * 32;
int GridIndex(const Rgb& colour);

}  // namespace korvale::pictures

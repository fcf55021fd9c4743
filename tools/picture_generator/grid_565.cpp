#include "grid_565.h"

#include <algorithm>
#include <cstdlib>

namespace korvale::pictures {

int NearestLevel(int channel, int value) {
    const int clamped = std::clamp(value, 0, 255);
    int best = 0;
    for (int level = 1; level < LevelCount(channel); ++level) {
        if (std::abs(LevelValue(channel, level) - clamped) < std::abs(LevelValue(channel, best) - clamped)) {
            best = level;
        }
    }
    return best;
}

int LevelOf(int channel, int value) {
    const int level = NearestLevel(channel, value);
    return LevelValue(channel, level) == value ? level : -1;
}

Rgb Snap(int red, int green, int blue) {
    return {static_cast<std::uint8_t>(LevelValue(0, NearestLevel(0, red))),
            static_cast<std::uint8_t>(LevelValue(1, NearestLevel(1, green))),
            static_cast<std::uint8_t>(LevelValue(2, NearestLevel(2, blue)))};
}

bool OnGrid(const Rgb& colour) {
    return LevelOf(0, colour.r) >= 0 && LevelOf(1, colour.g) >= 0 && LevelOf(2, colour.b) >= 0;
}

int GridIndex(const Rgb& colour) {
    return (LevelOf(0, colour.r) << 11) | (LevelOf(1, colour.g) << 5) | LevelOf(2, colour.b);
}

}  // namespace korvale::pictures

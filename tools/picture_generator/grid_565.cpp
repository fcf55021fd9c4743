/*
 * Converts between byte colours and the 5-6-5 grid. Snap searches for the nearest level in each
 * channel, while OnGrid and GridIndex go through LevelOf, which looks up exact levels in a table
 * built on first use.
 */
#include "tools/picture_generator/grid_565.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace korvale::pictures {
namespace {

// Each byte's exact level, or -1, per channel; asked for in the corrector's
// inner loop, so worked out once.
class LevelTable {
public:
    LevelTable() {
        // Bytes that no level produces keep this -1, which OnGrid relies on.
        for (auto& channel : levels_) channel.fill(-1);
        for (int channel = 0; channel < 3; ++channel) {
            for (int level = 0; level < LevelCount(channel); ++level) {
                levels_[static_cast<std::size_t>(channel)][static_cast<std::size_t>(LevelValue(channel, level))] =
                    level;
            }
        }
    }
    int Of(int channel, int value) const {
        return levels_[static_cast<std::size_t>(channel)][static_cast<std::size_t>(value)];
    }

private:
    std::array<std::array<int, 256>, 3> levels_{};
};

const LevelTable& Levels() {
    static const LevelTable table;
    return table;
}

}  // namespace

// The strict comparison gives ties to the lower level: red 12 lies 4 from both 8 and 16 and
// becomes 8.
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

// The range test guards the table, which has only 256 entries a channel.
int LevelOf(int channel, int value) { return value < 0 || value > 255 ? -1 : Levels().Of(channel, value); }

Rgb Snap(int red, int green, int blue) {
    return {static_cast<std::uint8_t>(LevelValue(0, NearestLevel(0, red))),
            static_cast<std::uint8_t>(LevelValue(1, NearestLevel(1, green))),
            static_cast<std::uint8_t>(LevelValue(2, NearestLevel(2, blue)))};
}

bool OnGrid(const Rgb& colour) {
    return LevelOf(0, colour.r) >= 0 && LevelOf(1, colour.g) >= 0 && LevelOf(2, colour.b) >= 0;
}

// Needs a colour on the grid, as a -1 level makes the index negative. White gives 31, 63, 31 and
// so 65535, the last place.
int GridIndex(const Rgb& colour) {
    return (LevelOf(0, colour.r) << 11) | (LevelOf(1, colour.g) << 5) | LevelOf(2, colour.b);
}

}  // namespace korvale::pictures

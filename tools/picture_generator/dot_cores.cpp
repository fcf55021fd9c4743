#include "tools/picture_generator/dot_cores.h"

#include <array>

#include "tools/picture_generator/dot_layout.h"
#include "tools/picture_generator/grid_565.h"

namespace korvale::pictures {
namespace {

using Levels = std::array<int, 3>;

constexpr Levels kDimmest{11, 18, 17};    // #5A498C
constexpr Levels kMedian{22, 41, 23};     // #B5A6BD
constexpr Levels kBrightest{31, 60, 31};  // #FFF3FF

// The two middle cores of 500 are the 250th and 251st; a hundred cores at
// the median keep it there with room to spare.
constexpr int kBelowMedian = 200;
constexpr int kAtMedian = 100;
constexpr int kAboveMedian = kDotCount - kBelowMedian - kAtMedian;

Rgb Between(const Levels& from, const Levels& to, int step, int steps) {
    Levels level{};
    for (std::size_t c = 0; c < 3; ++c) level[c] = from[c] + (to[c] - from[c]) * step / steps;
    return {static_cast<std::uint8_t>(LevelValue(0, level[0])), static_cast<std::uint8_t>(LevelValue(1, level[1])),
            static_cast<std::uint8_t>(LevelValue(2, level[2]))};
}

}  // namespace

std::vector<Rgb> DotCoreColours() {
    std::vector<Rgb> cores;
    for (int k = 0; k < kBelowMedian; ++k) cores.push_back(Between(kDimmest, kMedian, k, kBelowMedian));
    for (int k = 0; k < kAtMedian; ++k) cores.push_back(Between(kMedian, kMedian, 0, 1));
    for (int k = 1; k <= kAboveMedian; ++k) cores.push_back(Between(kMedian, kBrightest, k, kAboveMedian));
    return cores;
}

}  // namespace korvale::pictures

#include "tools/picture_generator/photograph_painter.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "tools/picture_generator/grid_565.h"
#include "tools/picture_generator/regions.h"

namespace korvale::pictures {
namespace {

// The sky's colour at a few rows; rows in between are graded.
struct SkyKey {
    int row;
    int r, g, b;
};
constexpr std::array<SkyKey, 7> kSkyKeys{{
    {61, 55, 79, 105},
    {63, 57, 81, 113},
    {68, 60, 83, 116},
    {74, 66, 86, 116},
    {80, 76, 93, 120},
    {90, 76, 94, 124},
    {99, 72, 92, 124},
}};

struct Cloud {
    int x, y, half_width, half_height;
};
constexpr std::array<Cloud, 4> kClouds{{{56, 67, 9, 2}, {81, 72, 12, 3}, {94, 64, 6, 2}, {66, 77, 8, 2}}};

constexpr Rgb kHill{0x23, 0x38, 0x2C};
constexpr Rgb kShade{0x21, 0x2C, 0x3A};  // the bluish shadows in the hillside
constexpr int kHillPixels = 288;         // those whose green is at least their blue

// The crest's row for each stretch of columns, up to and including last_x.
struct Crest {
    int last_x, row;
};
constexpr std::array<Crest, 12> kCrest{{
    {44, 87}, {54, 88}, {56, 89}, {62, 90}, {63, 92}, {66, 93},
    {72, 94}, {73, 95}, {74, 96}, {75, 97}, {76, 98}, {78, 99},
}};

int Graded(int row, int SkyKey::*channel) {
    for (std::size_t i = 1; i < kSkyKeys.size(); ++i) {
        const SkyKey& above = kSkyKeys[i - 1];
        const SkyKey& below = kSkyKeys[i];
        if (row <= below.row)
            return above.*channel + (below.*channel - above.*channel) * (row - above.row) / (below.row - above.row);
    }
    return kSkyKeys.back().*channel;
}

// How far into a cloud a pixel lies, 0 outside to 100 at its middle.
int CloudDepth(int x, int y) {
    int depth = 0;
    for (const Cloud& c : kClouds) {
        const int w2 = c.half_width * c.half_width;
        const int h2 = c.half_height * c.half_height;
        const int reach = ((x - c.x) * (x - c.x) * h2 + (y - c.y) * (y - c.y) * w2) * 100 / (w2 * h2);
        depth = std::max(depth, 100 - reach);
    }
    return depth;
}

// Keeps a sky pixel blue over green and a hill pixel green over blue.
Rgb Sky(Rgb colour) {
    while (colour.b <= colour.g) colour = Snap(colour.r, colour.g, colour.b + 8);
    return colour;
}
Rgb Hill(Rgb colour) {
    while (colour.g < colour.b) colour = Snap(colour.r, colour.g, colour.b - 8);
    return colour;
}

Rgb SkyPixel(int x, int y, SplitMix& rng) {
    const int depth = CloudDepth(x, y);
    const int grain = rng.Below(100) < 50 ? 3 : 1;  // film grain, coarse in places
    const auto [r, g, b] = rng.Jitters(5 * grain, 3 * grain, 5 * grain);
    return Sky(Snap(Graded(y, &SkyKey::r) + 14 * depth / 100 + r, Graded(y, &SkyKey::g) + 10 * depth / 100 + g,
                    Graded(y, &SkyKey::b) + 6 * depth / 100 + b));
}

Rgb HillPixel(SplitMix& rng) {
    const auto [r, g, b] = rng.Jitters(10, 10, 10);
    return Hill(Snap(kHill.r + r, kHill.g + g, kHill.b + b));
}

// The pixel just above the crest is half hill, half sky, and still sky.
Rgb CrestEdge(const Rgb& sky, const Rgb& hill) {
    return Sky(Snap((sky.r + hill.r) / 2, (sky.g + hill.g) / 2, (sky.b + hill.b) / 2));
}

void Paint(Draft& draft, int x, int y, const Rgb& colour, Role role) {
    draft.canvas.at(x, y) = colour;
    draft.roles[static_cast<std::size_t>(IndexOf(x, y))] = role;
}

void PaintSkyAndHill(Draft& draft, SplitMix& rng) {
    for (int y = kPhotographTop; y < kPictureSize; ++y) {
        for (int x = kPhotographLeft; x < kPictureSize; ++x) {
            const bool hill = x <= kHillRight && y >= CrestRow(x);
            Paint(draft, x, y, hill ? HillPixel(rng) : SkyPixel(x, y, rng), hill ? Role::kHill : Role::kSky);
        }
    }
    for (int x = kPhotographLeft; x <= kHillRight; ++x) {
        const int edge = CrestRow(x) - 1;
        Paint(draft, x, edge, CrestEdge(draft.canvas.at(x, edge), draft.canvas.at(x, edge + 1)), Role::kSky);
    }
}

// The crest as it runs leaves more than 288 pixels below it (322), yet only
// 288 may be green over blue: the rest lie in bluish shadow, scattered below
// the crest and above the bottom row, and count with the sky.
void ShadeHillside(Draft& draft, SplitMix& rng) {
    std::vector<int> inside;
    for (int x = kPhotographLeft; x <= kHillRight; ++x) {
        for (int y = CrestRow(x) + 1; y < kPictureSize - 1; ++y) inside.push_back(IndexOf(x, y));
    }
    const auto shaded = std::count(draft.roles.begin(), draft.roles.end(), Role::kHill) - kHillPixels;
    if (shaded < 0 || static_cast<std::size_t>(shaded) > inside.size())
        throw std::runtime_error("hill pixels: the hillside cannot hold 288");
    rng.Shuffle(inside);
    for (std::size_t i = 0; i < static_cast<std::size_t>(shaded); ++i) {
        const Point p = PointOf(inside.at(i));
        const auto [r, g, b] = rng.Jitters(6, 4, 6);
        Paint(draft, p.x, p.y, Sky(Snap(kShade.r + r, kShade.g + g, kShade.b + b)), Role::kSky);
    }
}

}  // namespace

int CrestRow(int x) {
    for (const Crest& c : kCrest) {
        if (x <= c.last_x) return c.row;
    }
    return kPictureSize;
}

void PaintPhotograph(Draft& draft, SplitMix& rng) {
    PaintSkyAndHill(draft, rng);
    ShadeHillside(draft, rng);
    Paint(draft, kSpeck.x, kSpeck.y, kSpeckColour, Role::kLocked);
}

}  // namespace korvale::pictures

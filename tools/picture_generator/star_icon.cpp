#include "tools/picture_generator/star_icon.h"

#include <algorithm>
#include <vector>

#include "tools/picture_generator/standard_palette.h"

namespace korvale::pictures {
namespace {

constexpr int kCentreX = 15;  // the vertical ray's column
constexpr int kCentreY = 12;  // the horizontal ray's row
constexpr int kGroundTop = 26;

// A run of one colour along a ray, both ends included.
struct Run {
    int from;
    int to;
    std::uint8_t colour;
};

// Each ray is white through the middle and fades through cyan and silver to
// grey at its tips.
constexpr std::array<Run, 7> kAcross{{{2, 3, kGrey},
                                      {4, 8, kSilver},
                                      {9, 9, kCyan},
                                      {10, 21, kWhite},
                                      {22, 22, kCyan},
                                      {23, 26, kSilver},
                                      {27, 28, kGrey}}};
constexpr std::array<Run, 7> kDown{{{1, 2, kGrey},
                                    {3, 4, kSilver},
                                    {5, 5, kCyan},
                                    {6, 18, kWhite},
                                    {19, 19, kCyan},
                                    {20, 23, kSilver},
                                    {24, 25, kGrey}}};

struct Spot {
    int x;
    int y;
};
constexpr std::array<Spot, 4> kGlints{{{12, 9}, {18, 9}, {12, 15}, {18, 15}}};
constexpr std::array<Spot, 6> kDistantStars{{{4, 5}, {25, 5}, {26, 17}, {4, 18}, {8, 23}, {20, 23}}};

// The halo, from the inside out; it fills the navy nearest the crossing.
struct Ring {
    std::uint8_t colour;
    int pixels;
};
constexpr std::array<Ring, 3> kHalo{{{kCyan, 24}, {kBlue, 64}, {kBlack, 70}}};
constexpr int kHaloReach = 9;  // columns 6 to 24, rows 3 to 21

void Set(IconPixels& icon, int x, int y, std::uint8_t colour) {
    icon[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = colour;
}

std::uint8_t At(const IconPixels& icon, int x, int y) {
    return icon[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
}

void DrawSquareAndGround(IconPixels& icon) {
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            const bool border = x == 0 || y == 0 || x == kIconSize - 1 || y == kIconSize - 1;
            const std::uint8_t ground = y == kGroundTop ? kTeal : kBlue;
            Set(icon, x, y, border ? kBlack : y < kGroundTop ? kNavy : ground);
        }
    }
    // The vertical ray goes on through the ground as a dark line.
    Set(icon, kCentreX, kGroundTop, kBlue);
    for (int y = kGroundTop + 1; y < kIconSize - 1; ++y) Set(icon, kCentreX, y, kNavy);
}

void DrawStar(IconPixels& icon) {
    for (const Run& run : kAcross) {
        for (int x = run.from; x <= run.to; ++x) Set(icon, x, kCentreY, run.colour);
    }
    for (const Run& run : kDown) {
        for (int y = run.from; y <= run.to; ++y) Set(icon, kCentreX, y, run.colour);
    }
    for (int y = kCentreY - 1; y <= kCentreY + 1; ++y) {
        for (int x = kCentreX - 2; x <= kCentreX + 2; ++x) Set(icon, x, y, kWhite);
    }
    for (const Spot& glint : kGlints) Set(icon, glint.x, glint.y, kSilver);
}

// Rings of colour around the crossing, nearest first; where a ring ends
// between pixels at the same distance, the upper and then the left one wins.
void DrawHalo(IconPixels& icon) {
    std::vector<std::array<int, 3>> navy;  // squared distance, y, x
    for (int y = kCentreY - kHaloReach; y <= kCentreY + kHaloReach; ++y) {
        for (int x = kCentreX - kHaloReach; x <= kCentreX + kHaloReach; ++x) {
            const int dx = x - kCentreX;
            const int dy = y - kCentreY;
            if (At(icon, x, y) == kNavy) navy.push_back({dx * dx + dy * dy, y, x});
        }
    }
    std::sort(navy.begin(), navy.end());
    std::size_t next = 0;
    for (const Ring& ring : kHalo) {
        for (int i = 0; i < ring.pixels; ++i, ++next) Set(icon, navy.at(next)[2], navy.at(next)[1], ring.colour);
    }
}

}  // namespace

IconPixels DrawStarIcon() {
    IconPixels icon{};
    DrawSquareAndGround(icon);
    DrawStar(icon);
    DrawHalo(icon);
    for (const Spot& star : kDistantStars) Set(icon, star.x, star.y, kSilver);
    return icon;
}

}  // namespace korvale::pictures

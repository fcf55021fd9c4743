#include "tools/picture_generator/frame_painter.h"

#include <algorithm>
#include <array>

#include "tools/picture_generator/frame_colours.h"
#include "tools/picture_generator/grid_565.h"
#include "tools/picture_generator/regions.h"

namespace korvale::pictures {
namespace {

// Each row of the top band is lit more towards the right, by this much
// either side of its middle.
constexpr int kRowSpread = 20;

Rgb Jittered(int red, int green, int blue, SplitMix& rng) {
    const auto [r, g, b] = rng.Jitters(14, 10, 12);
    return Snap(red + r, green + g, blue + b);
}

// The outer row climbs from the colour at x = 37 to the frame's brightest at
// x = 99; its blue sags in between, which is what gives the gold its depth.
Rgb OuterRow(int x, SplitMix& rng) {
    const int t = x - kBandRowStartX;  // 0 to 62
    const int span = kFrameBrightestX - kBandRowStartX;
    auto climb = [&](int from, int to) { return from + (to - from) * t / span; };
    const int sag = 104 * t * (span - t) / (span * span);
    return Jittered(climb(kBandRowStartColour.r, kFrameBrightestColour.r) + 2,
                    climb(kBandRowStartColour.g, kFrameBrightestColour.g),
                    climb(kBandRowStartColour.b, kFrameBrightestColour.b) - sag, rng);
}

Rgb TopBand(int x, int y, SplitMix& rng) {
    if (y == kBandTop) return OuterRow(x, rng);
    const Rgb& mean = kRowMeans[static_cast<std::size_t>(y - kBandTop)];
    const int lift = kRowSpread * (2 * x - (kPhotographLeft + kPictureSize - 1)) / (kPictureSize - kPhotographLeft);
    return Jittered(mean.r + lift, mean.g + lift, mean.b + lift / 4, rng);
}

Rgb LeftBand(int x, int y, SplitMix& rng) {
    const Rgb& mean = kColumnMeans[static_cast<std::size_t>(x - kBandLeft)];
    const int wave = (y % 9) - 4;  // a faint grain down the band
    return Jittered(mean.r + wave, mean.g + wave, mean.b, rng);
}

Rgb Outline(int y, SplitMix& rng) {
    const Rgb& mean = y == kOutlineRow ? kOutlineRowMean : kOutlineColumnMean;
    Rgb colour = Jittered(mean.r, mean.g, mean.b, rng);
    while (!IsDullPurple(colour)) colour = Snap(colour.r, colour.g - 4, colour.b);
    return colour;
}

// No frame pixel may outshine the named brightest one, in any channel or in all.
Rgb BelowBrightest(Rgb colour) {
    colour.r = std::min(colour.r, kFrameBrightestColour.r);
    colour.g = std::min(colour.g, kFrameBrightestColour.g);
    colour.b = std::min(colour.b, kFrameBrightestColour.b);
    if (colour.Sum() >= kFrameBrightestColour.Sum()) colour = Snap(colour.r - 9, colour.g, colour.b);
    return colour;
}

Rgb FramePixel(int x, int y, SplitMix& rng) {
    if (x == kOutlineColumn || y == kOutlineRow) return Outline(y, rng);
    // The bands meet on a mitre from the corner's outside to its inside.
    const bool left_band = x < kPhotographLeft && (y >= kPhotographTop || x - kBandLeft <= y - kBandTop);
    return BelowBrightest(left_band ? LeftBand(x, y, rng) : TopBand(x, y, rng));
}

}  // namespace

void PaintFrame(Draft& draft, SplitMix& rng) {
    for (int y = kOutlineRow; y < kPictureSize; ++y) {
        for (int x = kOutlineColumn; x < kPictureSize; ++x) {
            const Region region = RegionOf(x, y);
            if (region != Region::kOutline && region != Region::kBand) continue;
            draft.canvas.at(x, y) = FramePixel(x, y, rng);
            draft.roles[static_cast<std::size_t>(IndexOf(x, y))] =
                region == Region::kOutline ? Role::kOutline : Role::kFrame;
        }
    }
    for (const auto& [x, colour] :
         {std::pair{kBandRowStartX, kBandRowStartColour}, std::pair{kFrameBrightestX, kFrameBrightestColour}}) {
        draft.canvas.at(x, kBandTop) = colour;
        draft.roles[static_cast<std::size_t>(IndexOf(x, kBandTop))] = Role::kLocked;
    }
}

}  // namespace korvale::pictures

/*
 * Compares an icon pixel by pixel with a fixed description and counts its colours. Described gives
 * the one colour a pixel must have, or -1 where several are allowed, and CheckIcon folds the
 * answers into one flag per figure, so a figure is reported once however many pixels miss it.
 */
#include "tools/picture_generator/icon_check.h"

#include <array>
#include <map>

#include "tools/picture_generator/standard_palette.h"

namespace korvale::pictures {
namespace {

std::uint8_t At(const IconPixels& icon, int x, int y) {
    return icon[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
}

// The colour the description fixes for a pixel, or -1 where it leaves the
// pixel to the halo and the star's middle.
int Described(int x, int y) {
    // The order of the tests settles overlaps: the border wins over the ground, and the ground
    // over the rays. Row 26 thus has 29 teal pixels, columns 1 to 30 without column 15.
    if (x == 0 || y == 0 || x == 31 || y == 31) return kBlack;
    if (y == 26) return x == 15 ? kBlue : kTeal;
    if (y > 26) return x == 15 ? kNavy : kBlue;
    if (y == 12 && x >= 2 && x <= 28) {
        if (x <= 3 || x >= 27) return kGrey;
        if (x <= 8 || x >= 23) return kSilver;
        return x == 9 || x == 22 ? kCyan : kWhite;
    }
    // Row 12 has already returned by here; both rays are white where they cross.
    if (x == 15) {
        if (y <= 2 || y >= 24) return kGrey;
        if (y <= 4 || y >= 20) return kSilver;
        return y == 5 || y == 19 ? kCyan : kWhite;
    }
    constexpr std::array<std::array<int, 2>, 6> stars{{{4, 5}, {25, 5}, {26, 17}, {4, 18}, {8, 23}, {20, 23}}};
    for (const auto& star : stars) {
        if (star[0] == x && star[1] == y) return kSilver;
    }
    const bool in_halo = x >= 6 && x <= 24 && y >= 3 && y <= 21;
    return in_halo ? -1 : kNavy;
}

}  // namespace

void CheckIcon(const IconPixels& icon, FigureReport& report) {
    std::map<int, int> counts;
    bool described = true;
    bool halo = true;
    bool white = true;
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            const std::uint8_t colour = At(icon, x, y);
            ++counts[colour];
            const int expected = Described(x, y);
            described = described && (expected < 0 || expected == colour);
            // Teal and grey are the two palette colours in the counts below that the halo may not
            // hold.
            halo = halo && (expected >= 0 || colour == kNavy || colour == kBlue || colour == kCyan ||
                            colour == kBlack || colour == kWhite || colour == kSilver);
            white = white && (colour != kWhite || (y >= 6 && y <= 18 && x >= 10 && x <= 21));
        }
    }
    report.Expect(described, "icon border, field, rays, distant stars and ground");
    report.Expect(halo, "icon halo of blue, cyan and black within columns 6-24, rows 3-21");
    report.Expect(white, "icon white within rows 6-18, columns 10-21");
    // The counts add up to 1,024, the whole 32 by 32 icon. A colour not listed adds a key of its
    // own, so the comparison fails on it as well.
    const std::map<int, int> expected{{kNavy, 527}, {kBlack, 194}, {kBlue, 181},  {kWhite, 32},
                                      {kTeal, 29},  {kCyan, 28},   {kSilver, 25}, {kGrey, 8}};
    report.Expect(counts == expected, "icon colour counts");
}

}  // namespace korvale::pictures

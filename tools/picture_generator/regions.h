#pragma once

namespace korvale::pictures {

// Where the picture's parts lie. The frame's outline starts at row 55 so that
// the gold bands and the photograph begin at row 56, under the next row of
// tiles in the window: only rows 0 to 55 of each tile ever show.
constexpr int kOutlineRow = 55;
constexpr int kOutlineColumn = 35;
constexpr int kBandTop = 56;         // first row of the top gold band
constexpr int kBandLeft = 36;        // first column of the left gold band
constexpr int kPhotographTop = 61;   // the band is five rows deep
constexpr int kPhotographLeft = 42;  // and six columns wide

enum class Region { kField, kOutline, kBand, kPhotograph };

constexpr Region RegionOf(int x, int y) {
    if (y < kOutlineRow || x < kOutlineColumn) return Region::kField;
    if (y == kOutlineRow || x == kOutlineColumn) return Region::kOutline;
    if (y < kPhotographTop || x < kPhotographLeft) return Region::kBand;
    return Region::kPhotograph;
}

}  // namespace korvale::pictures

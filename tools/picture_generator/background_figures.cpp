/*
 * Builds the list of averages as pairs of a pixel set and a target colour. Each set comes from
 * running a position test over the whole picture, and the sky and hill tests also look at the
 * canvas colours. The sets are fixed when the call returns and do not follow later changes to the
 * canvas.
 */
#include "tools/picture_generator/background_figures.h"

#include <functional>

#include "tools/picture_generator/frame_colours.h"
#include "tools/picture_generator/regions.h"

namespace korvale::pictures {
namespace {

using Where = std::function<bool(int x, int y)>;

// Returns indices in ascending order; a test that matches nothing gives an empty list.
std::vector<int> PixelsWhere(const Where& where) {
    std::vector<int> pixels;
    for (int index = 0; index < kPixelCount; ++index) {
        if (where(PointOf(index).x, PointOf(index).y)) pixels.push_back(index);
    }
    return pixels;
}

bool InPhotograph(int x, int y) { return RegionOf(x, y) == Region::kPhotograph; }

}  // namespace

std::vector<AverageFigure> AverageFigures(const Canvas& canvas) {
    // Sets may overlap. The corner where the outline row and column meet is in both, so changing
    // that pixel shifts two averages.
    std::vector<AverageFigure> figures{
        {"field average",
         PixelsWhere([](int x, int y) { return RegionOf(x, y) == Region::kField; }),
         {0x31, 0x25, 0x64}},
        {"outline row 55", PixelsWhere([](int x, int y) { return y == kOutlineRow && x >= kOutlineColumn; }),
         kOutlineRowMean},
        {"outline column 35", PixelsWhere([](int x, int y) { return x == kOutlineColumn && y >= kOutlineRow; }),
         kOutlineColumnMean},
        {"sky average",
         PixelsWhere([&](int x, int y) { return InPhotograph(x, y) && IsSky(canvas.at(x, y)); }),
         {0x44, 0x58, 0x75}},
        {"sky row 61", PixelsWhere([](int x, int y) { return InPhotograph(x, y) && y == 61; }), {0x36, 0x4F, 0x69}},
        {"sky row 80", PixelsWhere([](int x, int y) { return InPhotograph(x, y) && y == 80; }), {0x4D, 0x5D, 0x77}},
        {"hill average",
         PixelsWhere([&](int x, int y) { return InPhotograph(x, y) && !IsSky(canvas.at(x, y)); }),
         {0x23, 0x38, 0x2C}},
    };
    // Columns are measured from kPhotographTop down and the rows below from kPhotographLeft
    // rightward, so the corner block where the two bands cross belongs to neither set. Subtracting
    // kBandLeft turns the column into an index from 0 into its table of means.
    for (int column = kBandLeft; column < kPhotographLeft; ++column) {
        figures.push_back({"left band column " + std::to_string(column),
                           PixelsWhere([=](int x, int y) { return x == column && y >= kPhotographTop; }),
                           kColumnMeans[static_cast<std::size_t>(column - kBandLeft)]});
    }
    for (int row = kBandTop; row < kPhotographTop; ++row) {
        figures.push_back({"top band row " + std::to_string(row),
                           PixelsWhere([=](int x, int y) { return y == row && x >= kPhotographLeft; }),
                           kRowMeans[static_cast<std::size_t>(row - kBandTop)]});
    }
    return figures;
}

}  // namespace korvale::pictures

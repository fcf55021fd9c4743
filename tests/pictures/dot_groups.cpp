/*
 * Finds the bright dots of the starry field by flood fill and measures how far apart they lie.
 * FindDotGroups scans the picture row by row and hands each new dot pixel to Grow, which collects
 * everything joined to it. Both work on the same taken flags, so a pixel belongs to one dot only.
 * The centres averaged there are what NearestCentreDistances compares.
 */
#include "tests/pictures/dot_groups.h"

#include <cmath>
#include <limits>

#include "tests/pictures/picture_regions.h"

namespace korvale::picture_test {
namespace {

void Grow(const Bitmap& picture, std::vector<bool>& taken, int x, int y, DotGroup& dot) {
    std::vector<std::pair<int, int>> pending{{x, y}};
    // Pixels are marked when pushed, not when popped; otherwise one with several neighbours in the
    // dot would be pushed repeatedly and weigh too much in the centre.
    taken[static_cast<std::size_t>(y * picture.width + x)] = true;
    while (!pending.empty()) {
        const auto [px, py] = pending.back();
        pending.pop_back();
        dot.xs.push_back(px);
        dot.ys.push_back(py);
        if (picture.At(px, py).Sum() > dot.brightest.Sum()) dot.brightest = picture.At(px, py);
        for (int ny = py - 1; ny <= py + 1; ++ny) {
            for (int nx = px - 1; nx <= px + 1; ++nx) {
                // IsDotPixel must be asked first: it turns down coordinates outside the picture,
                // which would index taken wrongly.
                if (!IsDotPixel(picture, nx, ny) || taken[static_cast<std::size_t>(ny * picture.width + nx)]) continue;
                taken[static_cast<std::size_t>(ny * picture.width + nx)] = true;
                pending.push_back({nx, ny});
            }
        }
    }
}

}  // namespace

bool IsDotPixel(const Bitmap& picture, int x, int y) {
    // The bounds come before At for the same reason. A pixel of (100, 100, 100) just counts, one
    // of (99, 100, 100) does not.
    return x >= 0 && y >= 0 && x < picture.width && y < picture.height && InField(x, y) &&
           picture.At(x, y).Sum() >= 300;
}

std::vector<DotGroup> FindDotGroups(const Bitmap& picture) {
    std::vector<bool> taken(picture.pixels.size(), false);
    std::vector<DotGroup> dots;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (!IsDotPixel(picture, x, y) || taken[static_cast<std::size_t>(y * picture.width + x)]) continue;
            DotGroup dot;
            Grow(picture, taken, x, y, dot);
            for (std::size_t i = 0; i < dot.xs.size(); ++i) {
                dot.centre_x += dot.xs[i];
                dot.centre_y += dot.ys[i];
            }
            dot.centre_x /= static_cast<double>(dot.xs.size());
            dot.centre_y /= static_cast<double>(dot.ys.size());
            dots.push_back(dot);
        }
    }
    return dots;
}

std::vector<double> NearestCentreDistances(const std::vector<DotGroup>& dots) {
    std::vector<double> nearest;
    for (const DotGroup& dot : dots) {
        // Stays infinite when there is no other dot.
        double best = std::numeric_limits<double>::infinity();
        for (const DotGroup& other : dots) {
            // Compares addresses, not centres, so two dots with equal centres still yield 0.
            if (&other != &dot)
                best = std::min(best, std::hypot(dot.centre_x - other.centre_x, dot.centre_y - other.centre_y));
        }
        nearest.push_back(best);
    }
    return nearest;
}

}  // namespace korvale::picture_test

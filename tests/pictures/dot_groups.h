#pragma once

#include <vector>

#include "tests/pictures/bmp_decoder.h"

namespace korvale::picture_test {

// A dot of the starry field: an 8-connected group of field pixels whose
// channels add up to 300 or more.
struct DotGroup {
    std::vector<int> xs;
    std::vector<int> ys;
    Colour brightest;
    double centre_x = 0;
    double centre_y = 0;
};

std::vector<DotGroup> FindDotGroups(const Bitmap& picture);

// For each dot, how far its centre lies from the nearest other dot's.
std::vector<double> NearestCentreDistances(const std::vector<DotGroup>& dots);

bool IsDotPixel(const Bitmap& picture, int x, int y);

}  // namespace korvale::picture_test

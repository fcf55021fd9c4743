#pragma once

#include <vector>

#include "tools/picture_generator/canvas.h"
#include "tools/picture_generator/split_mix.h"

namespace korvale::pictures {

// One star of the field: a small 8-connected group of bright pixels.
struct Dot {
    std::vector<Point> pixels;  // the first is the core, the dot's brightest pixel
    double centre_x = 0;
    double centre_y = 0;
};

constexpr int kDotCount = 500;

// Places the 500 dots over the whole starry field, one pixel apart at the
// least so that no two merge, with every centre 2 to 5 pixels from the
// nearest other centre and 3.2 on average.
std::vector<Dot> LayOutDots(SplitMix& rng);

// The straight distance between two points, through sqrt, which every
// platform rounds alike (unlike hypot).
double CentreDistance(double ax, double ay, double bx, double by);

// The distance from each dot's centre to the nearest other dot's centre.
std::vector<double> NearestDistances(const std::vector<Dot>& dots);

}  // namespace korvale::pictures

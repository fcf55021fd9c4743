#pragma once

#include "tools/picture_generator/figure_report.h"
#include "tools/picture_generator/star_icon.h"

namespace korvale::pictures {

// Measures the finished icon against every figure it must show: border,
// field, rays, halo, distant stars, ground strip and the colour counts.
void CheckIcon(const IconPixels& icon, FigureReport& report);

}  // namespace korvale::pictures

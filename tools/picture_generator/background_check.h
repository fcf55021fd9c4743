#pragma once

#include "tools/picture_generator/canvas.h"
#include "tools/picture_generator/figure_report.h"

namespace korvale::pictures {

// Measures the finished background picture against every figure it must
// show, as a reader of the file would: regions, navy ground, dots, averages,
// frame, photograph and colours.
void CheckBackground(const Canvas& canvas, FigureReport& report);

}  // namespace korvale::pictures

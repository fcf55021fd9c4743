#pragma once

#include <vector>

#include "tools/picture_generator/dot_layout.h"
#include "tools/picture_generator/draft.h"
#include "tools/picture_generator/split_mix.h"

namespace korvale::pictures {

// A field pixel is part of a dot when its channels add up to this or more.
constexpr int kDotThreshold = 300;

// Paints the starry field: the dots, the glow that fades from each dot into
// the ground, and the navy ground itself, 3,670 pixels of it.
void PaintStarField(Draft& draft, const std::vector<Dot>& dots, SplitMix& rng);

}  // namespace korvale::pictures

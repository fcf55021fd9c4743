#pragma once

#include "tools/picture_generator/draft.h"
#include "tools/picture_generator/split_mix.h"

namespace korvale::pictures {

// Paints the frame around the photograph's top left corner: the dull purple
// outline, the gold top band (rows 56 to 60) and the left band (columns 36
// to 41), which meet on a mitre.
void PaintFrame(Draft& draft, SplitMix& rng);

}  // namespace korvale::pictures

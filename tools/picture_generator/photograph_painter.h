#pragma once

#include "tools/picture_generator/draft.h"
#include "tools/picture_generator/split_mix.h"

namespace korvale::pictures {

// The photograph is dim: no channel of it goes above this.
constexpr int kPhotographCeiling = 0x8C;

// The pale speck on the hill's crest, the photograph's brightest pixel.
constexpr Point kSpeck{63, 91};
constexpr Rgb kSpeckColour{0x8C, 0x8A, 0x8C};

// The hill's crest: the first hill row of each column from x = 42 to 78.
// Left of x = 55 it lies at rows 87 to 88, on to x = 62 at 89 to 90, on to
// x = 72 at 92 to 94, and then it drops to the bottom edge.
int CrestRow(int x);
constexpr int kHillRight = 78;

// Paints the photograph's top left corner: a blue-grey sky with faint
// clouds, darker at the top, over a dark green hill in the lower left.
void PaintPhotograph(Draft& draft, SplitMix& rng);

}  // namespace korvale::pictures

#pragma once

#include "tools/picture_generator/draft.h"
#include "tools/picture_generator/split_mix.h"

namespace korvale::pictures {

// Brings the painted draft onto the picture's exact figures: every average,
// the counts of the eight commonest colours, the number of distinct colours,
// and no other colour as common as those eight. It nudges one channel of
// one free pixel one grid level at a time, at most two levels from where the
// painter put it, and keeps a nudge only when it brings the picture nearer
// to the figures. Throws, naming what is left unmet, if it cannot get there.
void CorrectColours(Draft& draft, SplitMix& rng);

}  // namespace korvale::pictures

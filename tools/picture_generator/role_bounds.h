#pragma once

#include "tools/picture_generator/draft.h"
#include "tools/picture_generator/rgb.h"

namespace korvale::pictures {

// Whether a pixel of this role may take this colour: it must stay what it
// is, so that a correction never adds or removes a dot, a navy pixel, a sky
// or hill pixel, and never outshines the frame's or the photograph's
// brightest pixel. core is the dot's core colour, for a dot body.
bool Allows(Role role, const Rgb& colour, const Rgb& core);

}  // namespace korvale::pictures

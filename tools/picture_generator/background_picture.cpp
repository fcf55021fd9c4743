/*
 * Runs the painting stages over one draft, then corrects its colours and returns the canvas.
 */
#include "tools/picture_generator/background_picture.h"

#include "tools/picture_generator/colour_corrector.h"
#include "tools/picture_generator/dot_layout.h"
#include "tools/picture_generator/draft.h"
#include "tools/picture_generator/frame_painter.h"
#include "tools/picture_generator/photograph_painter.h"
#include "tools/picture_generator/split_mix.h"
#include "tools/picture_generator/star_field.h"

namespace korvale::pictures {

namespace {
constexpr std::uint64_t kSeed = 0x4B4F5256414C45ULL;  // "KORVALE"
}  // namespace

// All stages draw from the same generator, so reordering them, or adding one draw, changes
// everything random that follows. Correction comes last because it measures the painted result.
Canvas DrawBackground() {
    SplitMix rng(kSeed);
    Draft draft;
    PaintStarField(draft, LayOutDots(rng), rng);
    PaintFrame(draft, rng);
    PaintPhotograph(draft, rng);
    CorrectColours(draft, rng);
    return draft.canvas;
}

}  // namespace korvale::pictures

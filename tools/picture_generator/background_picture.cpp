#include "background_picture.h"

#include "colour_corrector.h"
#include "dot_layout.h"
#include "draft.h"
#include "frame_painter.h"
#include "photograph_painter.h"
#include "split_mix.h"
#include "star_field.h"

namespace korvale::pictures {

namespace {
constexpr std::uint64_t kSeed = 0x4B4F5256414C45ULL;  // "KORVALE"
}  // namespace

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

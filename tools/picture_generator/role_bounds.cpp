/*
 * Decides, role by role, whether a pixel may take a proposed colour. Allows picks the test by
 * role, and three small predicates hold the brightness limits. Nothing is stored between calls, so
 * colours can be tried in any order.
 */
#include "tools/picture_generator/role_bounds.h"

#include <algorithm>

#include "tools/picture_generator/background_figures.h"
#include "tools/picture_generator/dot_cores.h"
#include "tools/picture_generator/frame_colours.h"
#include "tools/picture_generator/photograph_painter.h"
#include "tools/picture_generator/star_field.h"

namespace korvale::pictures {
namespace {

// The sum catches what the ceiling lets through: 140, 140, 140 keeps to the ceiling, but its 420
// is not below the speck's 418.
bool WithinPhotograph(const Rgb& colour) {
    return std::max({colour.r, colour.g, colour.b}) <= kPhotographCeiling && colour.Sum() < kSpeckColour.Sum();
}

bool BelowFrameBrightest(const Rgb& colour) {
    return colour.r <= kFrameBrightestColour.r && colour.g <= kFrameBrightestColour.g &&
           colour.b <= kFrameBrightestColour.b && colour.Sum() < kFrameBrightestColour.Sum();
}

// The strict sum refuses the core's own colour, which the channel tests alone would pass.
bool DimmerThanCore(const Rgb& colour, const Rgb& core) {
    return colour.r <= core.r && colour.g <= core.g && colour.b <= core.b && colour.Sum() < core.Sum();
}

}  // namespace

bool Allows(Role role, const Rgb& colour, const Rgb& core) {
    switch (role) {
        case Role::kLocked:
            return false;
        case Role::kFade:
            return colour.Sum() < kDotThreshold && !IsNavy(colour) && colour.b > colour.g;
        case Role::kDotBody:
            // Fade stops at a sum of 299 and a dot body starts at 300, so no colour suits both.
            return colour.Sum() >= kDotThreshold && DimmerThanCore(colour, core) && colour.b > colour.g;
        case Role::kOutline:
            return IsDullPurple(colour);
        case Role::kFrame:
            return BelowFrameBrightest(colour);
        case Role::kSky:
            return IsSky(colour) && WithinPhotograph(colour);
        case Role::kHill:
            return !IsSky(colour) && WithinPhotograph(colour);
    }
    return false;
}

}  // namespace korvale::pictures

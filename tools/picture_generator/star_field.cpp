#include "tools/picture_generator/star_field.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <tuple>

#include "tools/picture_generator/dot_cores.h"
#include "tools/picture_generator/grid_565.h"
#include "tools/picture_generator/navy_palette.h"
#include "tools/picture_generator/regions.h"

namespace korvale::pictures {
namespace {

// The glow mixes a dot's core with a dull purple dusk: more of the core
// beside a dot pixel, less at its corners, barely any one pixel further out.
constexpr Rgb kDusk{36, 14, 80};
constexpr int kSideGlow = 24;   // per cent of the core beside a dot pixel
constexpr int kCornerGlow = 8;  // and at a dot pixel's corner
constexpr int kFaintGlow = 5;   // and where the navy gives way further out

constexpr int kNoDot = -1;

struct FieldPlan {
    std::array<int, kPixelCount> dot_of{};  // which dot a pixel belongs to, or kNoDot
    std::array<Rgb, kPixelCount> glow{};    // the brightest glow reaching a pixel
    std::array<bool, kPixelCount> glowing{};
    std::array<bool, kPixelCount> beside{};  // side by side with a dot pixel
};

// Whether a pixel is field that no dot covers.
bool OpenField(const FieldPlan& plan, int x, int y) {
    return Inside(x, y) && RegionOf(x, y) == Region::kField &&
           plan.dot_of[static_cast<std::size_t>(IndexOf(x, y))] == kNoDot;
}

int Mix(int core, int dusk, int percent, int jitter) {
    return (core * percent + dusk * (100 - percent)) / 100 + jitter;
}

// Keeps a field colour lavender to navy: bluer than it is green.
Rgb Bluish(Rgb colour) {
    while (colour.b <= colour.g) colour = Snap(colour.r, colour.g - 4, colour.b);
    return colour;
}

// A glow colour: below the dot threshold and never navy, so it is neither.
Rgb Glow(const Rgb& core, int mean_percent, SplitMix& rng) {
    const int percent = mean_percent + rng.Jitter(6);
    const auto [r, g, b] = rng.Jitters(16, 12, 16);
    Rgb colour =
        Snap(Mix(core.r, kDusk.r, percent, r), Mix(core.g, kDusk.g, percent, g), Mix(core.b, kDusk.b, percent, b));
    if (IsNavy(colour)) colour.r = static_cast<std::uint8_t>(LevelValue(0, 4));
    while (colour.Sum() >= kDotThreshold) colour = Snap(colour.r - 8, colour.g - 4, colour.b - 8);
    return Bluish(colour);
}

// The rest of a dot dims away from its core, yet stays a dot pixel.
Rgb DotBody(const Rgb& core, int place, SplitMix& rng) {
    for (int percent = 84 - 4 * place; percent <= 100; percent += 2) {
        const auto [r, g, b] = rng.Jitters(12, 12, 12);
        auto dim = [&](int channel, int jitter) { return std::min(channel, channel * percent / 100 + jitter); };
        const Rgb colour = Snap(dim(core.r, r), dim(core.g, g), dim(core.b, b));
        if (colour.Sum() >= kDotThreshold && colour.Sum() < core.Sum() && colour.r <= core.r && colour.g <= core.g &&
            colour.b <= core.b && colour.b > colour.g) {
            return colour;
        }
    }
    throw std::runtime_error("dot body: core too dim for a dot of " + std::to_string(place + 1) + " pixels");
}

// Small dots get the dim cores and large dots the bright ones; within a size
// the order is left to chance, so brightness is spread over the field.
std::vector<std::size_t> DimmestFirst(const std::vector<Dot>& dots, SplitMix& rng) {
    std::vector<std::size_t> order(dots.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    rng.Shuffle(order);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return dots[a].pixels.size() < dots[b].pixels.size(); });
    return order;
}

void PaintDots(Draft& draft, FieldPlan& plan, const std::vector<Dot>& dots, SplitMix& rng) {
    const std::vector<Rgb> cores = DotCoreColours();
    const std::vector<std::size_t> order = DimmestFirst(dots, rng);
    for (std::size_t rank = 0; rank < order.size(); ++rank) {
        const Dot& dot = dots[order[rank]];
        for (std::size_t place = 0; place < dot.pixels.size(); ++place) {
            const auto slot = static_cast<std::size_t>(IndexOf(dot.pixels[place].x, dot.pixels[place].y));
            plan.dot_of[slot] = static_cast<int>(order[rank]);
            draft.canvas.at(static_cast<int>(slot)) =
                place == 0 ? cores[rank] : DotBody(cores[rank], static_cast<int>(place), rng);
            draft.roles[slot] = place == 0 ? Role::kLocked : Role::kDotBody;
            draft.cores[slot] = cores[rank];
        }
    }
}

void Offer(FieldPlan& plan, int x, int y, const Rgb& glow, bool side) {
    if (!OpenField(plan, x, y)) return;
    const auto slot = static_cast<std::size_t>(IndexOf(x, y));
    if (!plan.glowing[slot] || glow.Sum() > plan.glow[slot].Sum()) plan.glow[slot] = glow;
    plan.glowing[slot] = true;
    plan.beside[slot] = plan.beside[slot] || side;
}

void SpreadGlow(const Draft& draft, FieldPlan& plan, SplitMix& rng) {
    for (int index = 0; index < kPixelCount; ++index) {
        if (plan.dot_of[static_cast<std::size_t>(index)] == kNoDot) continue;
        const Point p = PointOf(index);
        const Rgb& core = draft.cores[static_cast<std::size_t>(index)];
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const bool side = dx == 0 || dy == 0;
                if (dx != 0 || dy != 0)
                    Offer(plan, p.x + dx, p.y + dy, Glow(core, side ? kSideGlow : kCornerGlow, rng), side);
            }
        }
    }
}

// A pixel that may change between glow and navy, with its nearest dot.
struct Candidate {
    double distance;
    int index;
    std::size_t dot;
};

Candidate Near(const std::vector<Dot>& dots, int index) {
    const Point p = PointOf(index);
    Candidate nearest{1e9, index, 0};
    for (std::size_t i = 0; i < dots.size(); ++i) {
        const double d = CentreDistance(dots[i].centre_x, dots[i].centre_y, p.x, p.y);
        if (d < nearest.distance) nearest = {d, index, i};
    }
    return nearest;
}

// The ground as it stands, or the corner glow that may give way to it.
std::vector<Candidate> PixelsWhere(const FieldPlan& plan, const std::vector<Dot>& dots, bool glowing) {
    std::vector<Candidate> found;
    for (int index = 0; index < kPixelCount; ++index) {
        const auto slot = static_cast<std::size_t>(index);
        if (OpenField(plan, PointOf(index).x, PointOf(index).y) && plan.glowing[slot] == glowing && !plan.beside[slot]) {
            found.push_back(Near(dots, index));
        }
    }
    return found;
}

// Brings the navy ground to exactly its 3,670 pixels. Where there is too
// little, corner glow gives way to navy, farthest from any dot first, so
// every pixel beside a dot keeps its glow; where there is too much, a faint
// glow reaches one pixel further out, nearest the dots first.
void BalanceGround(const Draft& draft, FieldPlan& plan, const std::vector<Dot>& dots, SplitMix& rng) {
    const int surplus = static_cast<int>(PixelsWhere(plan, dots, false).size()) - NavyTotal();
    std::vector<Candidate> candidates = PixelsWhere(plan, dots, surplus < 0);
    std::sort(candidates.begin(), candidates.end(), [&](const Candidate& a, const Candidate& b) {
        return surplus < 0 ? std::tie(b.distance, a.index) < std::tie(a.distance, b.index)
                           : std::tie(a.distance, a.index) < std::tie(b.distance, b.index);
    });
    const auto changes = static_cast<std::size_t>(std::abs(surplus));
    if (changes > candidates.size()) throw std::runtime_error("field navy pixels: cannot bring the ground to 3,670");
    for (std::size_t i = 0; i < changes; ++i) {
        const auto slot = static_cast<std::size_t>(candidates[i].index);
        plan.glowing[slot] = surplus > 0;
        const Point core = dots[candidates[i].dot].pixels.front();
        if (surplus > 0) plan.glow[slot] = Glow(draft.canvas.at(core.x, core.y), kFaintGlow, rng);
    }
}

void PaintGlowAndGround(Draft& draft, const FieldPlan& plan, SplitMix& rng) {
    std::vector<Rgb> navy;
    for (const NavyShare& share : kNavyShares)
        navy.insert(navy.end(), static_cast<std::size_t>(share.pixels), Hex(share.colour));
    rng.Shuffle(navy);
    std::size_t next = 0;
    for (int index = 0; index < kPixelCount; ++index) {
        const auto slot = static_cast<std::size_t>(index);
        if (!OpenField(plan, PointOf(index).x, PointOf(index).y)) continue;
        draft.canvas.at(index) = plan.glowing[slot] ? plan.glow[slot] : navy.at(next++);
        draft.roles[slot] = plan.glowing[slot] ? Role::kFade : Role::kLocked;
    }
}

}  // namespace

void PaintStarField(Draft& draft, const std::vector<Dot>& dots, SplitMix& rng) {
    FieldPlan plan;
    plan.dot_of.fill(kNoDot);
    PaintDots(draft, plan, dots, rng);
    SpreadGlow(draft, plan, rng);
    BalanceGround(draft, plan, dots, rng);
    PaintGlowAndGround(draft, plan, rng);
}

}  // namespace korvale::pictures

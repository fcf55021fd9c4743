#include "star_field.h"

#include <algorithm>
#include <stdexcept>

#include "dot_cores.h"
#include "grid_565.h"
#include "navy_palette.h"
#include "regions.h"

namespace korvale::pictures {
namespace {

// The glow mixes a dot's core with a dull purple dusk: strongly next to the
// dot, faintly at its corners, barely at all one pixel further out.
constexpr Rgb kDusk{36, 14, 80};
constexpr int kSideGlow = 24;    // per cent of the core beside a dot pixel
constexpr int kCornerGlow = 8;  // and at a dot pixel's corner
constexpr int kFaintGlow = 5;    // and where the navy gives way further out

constexpr int kNoDot = -1;

struct FieldPlan {
    std::array<int, kPixelCount> dot_of{};  // which dot a pixel belongs to, or kNoDot
    std::array<Rgb, kPixelCount> glow{};    // the brightest glow reaching a pixel
    std::array<bool, kPixelCount> glowing{};
};

int Mix(int core, int dusk, int percent, int jitter) { return (core * percent + dusk * (100 - percent)) / 100 + jitter; }

// A glow colour: below the dot threshold and never navy, so it is neither.
Rgb Glow(const Rgb& core, int mean_percent, SplitMix& rng) {
    const int percent = mean_percent + rng.Jitter(6);
    Rgb colour = Snap(Mix(core.r, kDusk.r, percent, rng.Jitter(16)), Mix(core.g, kDusk.g, percent, rng.Jitter(12)),
                      Mix(core.b, kDusk.b, percent, rng.Jitter(16)));
    if (IsNavy(colour)) colour.r = static_cast<std::uint8_t>(LevelValue(0, 4));
    while (colour.Sum() >= kDotThreshold) colour = Snap(colour.r - 8, colour.g - 4, colour.b - 8);
    return colour;
}

// The rest of a dot dims away from its core, yet stays a dot pixel.
Rgb DotBody(const Rgb& core, int place, SplitMix& rng) {
    for (int percent = 84 - 4 * place; percent <= 100; percent += 2) {
        auto dim = [&](int channel) { return std::min(channel, channel * percent / 100 + rng.Jitter(12)); };
        const Rgb colour = Snap(dim(core.r), dim(core.g), dim(core.b));
        if (colour.Sum() >= kDotThreshold && colour.Sum() < core.Sum() && colour.r <= core.r &&
            colour.g <= core.g && colour.b <= core.b) {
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
            const int index = IndexOf(dot.pixels[place].x, dot.pixels[place].y);
            const auto slot = static_cast<std::size_t>(index);
            plan.dot_of[slot] = static_cast<int>(order[rank]);
            draft.canvas.at(index) = place == 0 ? cores[rank] : DotBody(cores[rank], static_cast<int>(place), rng);
            draft.roles[slot] = place == 0 ? Role::kLocked : Role::kDotBody;
            draft.cores[slot] = cores[rank];
        }
    }
}

void Offer(FieldPlan& plan, int x, int y, const Rgb& glow) {
    if (!Inside(x, y) || RegionOf(x, y) != Region::kField) return;
    const auto slot = static_cast<std::size_t>(IndexOf(x, y));
    if (plan.dot_of[slot] != kNoDot) return;
    if (!plan.glowing[slot] || glow.Sum() > plan.glow[slot].Sum()) plan.glow[slot] = glow;
    plan.glowing[slot] = true;
}

void SpreadGlow(const Draft& draft, FieldPlan& plan, SplitMix& rng) {
    for (int index = 0; index < kPixelCount; ++index) {
        if (plan.dot_of[static_cast<std::size_t>(index)] == kNoDot) continue;
        const Point p = PointOf(index);
        const Rgb& core = draft.cores[static_cast<std::size_t>(index)];
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (dx != 0 || dy != 0) Offer(plan, p.x + dx, p.y + dy, Glow(core, dx == 0 || dy == 0 ? kSideGlow : kCornerGlow, rng));
            }
        }
    }
}

double SquaredDistanceToNearestDot(const std::vector<Dot>& dots, Point p, std::size_t* which) {
    double best = 1e9;
    for (std::size_t i = 0; i < dots.size(); ++i) {
        const double dx = dots[i].centre_x - p.x;
        const double dy = dots[i].centre_y - p.y;
        if (dx * dx + dy * dy < best) {
            best = dx * dx + dy * dy;
            *which = i;
        }
    }
    return best;
}

std::vector<int> GroundPixels(const FieldPlan& plan) {
    std::vector<int> ground;
    for (int index = 0; index < kPixelCount; ++index) {
        const auto slot = static_cast<std::size_t>(index);
        const Point p = PointOf(index);
        if (RegionOf(p.x, p.y) == Region::kField && plan.dot_of[slot] == kNoDot && !plan.glowing[slot]) {
            ground.push_back(index);
        }
    }
    return ground;
}

// Brings the navy ground to exactly its 3,670 pixels: where there is too
// much, the glow reaches a little further from the nearest dots; where too
// little, the faintest glow farthest from any dot gives way to navy.
void BalanceGround(const Draft& draft, FieldPlan& plan, const std::vector<Dot>& dots, SplitMix& rng) {
    std::vector<int> ground = GroundPixels(plan);
    const int surplus = static_cast<int>(ground.size()) - NavyTotal();
    std::vector<std::pair<double, int>> candidates;
    std::vector<std::size_t> nearest(kPixelCount);
    for (int index = 0; index < kPixelCount; ++index) {
        const auto slot = static_cast<std::size_t>(index);
        const Point p = PointOf(index);
        const bool wanted = surplus > 0 ? (RegionOf(p.x, p.y) == Region::kField && plan.dot_of[slot] == kNoDot && !plan.glowing[slot])
                                        : plan.glowing[slot];
        if (wanted) candidates.push_back({SquaredDistanceToNearestDot(dots, p, &nearest[slot]), index});
    }
    std::sort(candidates.begin(), candidates.end());
    if (surplus < 0) std::reverse(candidates.begin(), candidates.end());
    const auto changes = static_cast<std::size_t>(surplus < 0 ? -surplus : surplus);
    if (changes > candidates.size()) throw std::runtime_error("navy pixels: cannot bring the ground to 3,670");
    for (std::size_t i = 0; i < changes; ++i) {
        const auto slot = static_cast<std::size_t>(candidates[i].second);
        plan.glowing[slot] = surplus > 0;
        if (surplus > 0) {
            const Point core = dots[nearest[slot]].pixels.front();
            plan.glow[slot] = Glow(draft.canvas.at(core.x, core.y), kFaintGlow, rng);
        }
    }
}

void PaintGlowAndGround(Draft& draft, const FieldPlan& plan, SplitMix& rng) {
    std::vector<Rgb> navy;
    for (const NavyShare& share : kNavyShares) navy.insert(navy.end(), static_cast<std::size_t>(share.pixels), Hex(share.colour));
    rng.Shuffle(navy);
    std::size_t next = 0;
    for (int index = 0; index < kPixelCount; ++index) {
        const auto slot = static_cast<std::size_t>(index);
        const Point p = PointOf(index);
        if (RegionOf(p.x, p.y) != Region::kField || plan.dot_of[slot] != kNoDot) continue;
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

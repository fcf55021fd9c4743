/*
 * Scatters 500 small dots at random over the starry field, then nudges them until their spacing
 * meets its targets. LayOutDots takes a Layout through two stages: PlaceAll gives every dot its
 * shape and starting place and fills the distance tables, then Settle tries random moves and keeps
 * only those that lower Cost. A grid of pixel owners tells whether a footprint is free, and the
 * tables hold each dot's nearest neighbour, so both must follow every move. Either stage throws
 * when its tries run out.
 */
#include "tools/picture_generator/dot_layout.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <tuple>

#include "tools/picture_generator/regions.h"

namespace korvale::pictures {
namespace {

using Shape = std::vector<Point>;  // offsets from the core, the core first

// Most dots are single pixels or pairs; a few bright ones spread to seven.
struct SizeShare {
    int size;
    int dots;
};
// Largest first, while the field is emptiest and a big shape still finds room. The shares add up
// to 500, the kDotCount that kTargetTotal is worked out from, so a change to one share must be
// balanced in another.
constexpr std::array<SizeShare, 7> kSizes{{{7, 3}, {6, 4}, {5, 10}, {4, 22}, {3, 50}, {2, 131}, {1, 280}}};

// The size is the index, hence the empty entry 0; only 1 to 7 give a shape. The table is static,
// so the returned reference stays valid.
const std::vector<Shape>& ShapesOfSize(int size) {
    static const std::array<std::vector<Shape>, 8> shapes{{
        {},
        {{{0, 0}}},
        {{{0, 0}, {1, 0}}, {{0, 0}, {0, 1}}, {{0, 0}, {1, 1}}},
        {{{0, 0}, {1, 0}, {0, 1}}, {{0, 0}, {-1, 0}, {0, 1}}, {{0, 0}, {1, 0}, {-1, 0}}},
        {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}, {{0, 0}, {-1, 0}, {1, 0}, {0, 1}}},
        {{{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}}},
        {{{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {1, 1}, {-1, 1}}, {{0, 0}, {0, 1}, {0, -1}, {1, 0}, {1, 1}, {1, -1}}},
        {{{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}}},
    }};
    return shapes[static_cast<std::size_t>(size)];
}

// A looser spacing for the first placement leaves room for the later moves.
constexpr double kFirstSpacing = 2.6;
constexpr double kNearest = 2.0;
constexpr double kFarthest = 4.9;  // 5 at the most, kept clear of the edge
// 3.2 on average over 500 dots, aimed at the middle of what rounds to 3.2.
constexpr double kTargetTotal = 3.2 * kDotCount;
// Accepts totals from 1595 to 1605, a mean of 3.19 to 3.21.
constexpr double kTotalSlack = 5.0;
constexpr int kPlacementTries = 20000;
constexpr int kMoveTries = 400000;

double Distance(const Dot& a, const Dot& b) { return CentreDistance(a.centre_x, a.centre_y, b.centre_x, b.centre_y); }

// A dot's id is its index in dots_; shapes_, nearest_ and nearest_of_ use the same index, and
// owner_ holds that id for each pixel the dot covers. The generator is held by reference and must
// outlive the layout.
class Layout {
public:
    // -1 means a free pixel. Left at zero, the whole grid would belong to dot 0 and nothing could
    // be placed.
    explicit Layout(SplitMix& rng) : rng_(rng) { owner_.fill(-1); }

    void PlaceAll() {
        for (const SizeShare& share : kSizes) {
            for (int i = 0; i < share.dots; ++i) PlaceNew(share.size);
        }
        // The tables are built only now, since each new dot could have become the nearest of an
        // earlier one.
        nearest_ = NearestDistances(dots_);
        nearest_of_.assign(dots_.size(), 0);
        for (std::size_t id = 0; id < dots_.size(); ++id) nearest_of_[id] = NearestOf(static_cast<int>(id)).second;
    }

    // Moves single dots a little while that brings the spacing nearer to
    // what it must be, until it is.
    void Settle() {
        for (int attempt = 0; attempt < kMoveTries; ++attempt) {
            // The exact comparison works because Cost returns a literal zero within the slack, not
            // a rounded sum.
            if (Cost() == 0) return;
            TryMove();
        }
        throw std::runtime_error("dot spacing: no layout with every nearest centre 2 to 5 apart, 3.2 on average");
    }

    std::vector<Dot> Dots() const { return dots_; }

private:
    // Draws until a pixel falls in the field. The braces fix the order of the draws, x before y,
    // so a seed gives the same points on every compiler.
    Point RandomFieldPixel() {
        for (;;) {
            const Point p{rng_.Below(kPictureSize), rng_.Below(kPictureSize)};
            if (RegionOf(p.x, p.y) == Region::kField) return p;
        }
    }

    // The centre is the mean of the pixels, so it may fall between them: a pair with its core at
    // (10, 20) and a neighbour at (11, 20) has its centre at (10.5, 20).
    static Dot Footprint(const Shape& shape, Point core) {
        Dot dot;
        for (const Point& offset : shape) dot.pixels.push_back({core.x + offset.x, core.y + offset.y});
        for (const Point& p : dot.pixels) {
            dot.centre_x += p.x;
            dot.centre_y += p.y;
        }
        dot.centre_x /= static_cast<double>(dot.pixels.size());
        dot.centre_y /= static_cast<double>(dot.pixels.size());
        return dot;
    }

    // Inside the field and not touching another dot, not even at a corner.
    bool Fits(const Dot& dot, int self) const {
        for (const Point& p : dot.pixels) {
            if (!Inside(p.x, p.y) || RegionOf(p.x, p.y) != Region::kField) return false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    // A dot may lie at the picture's edge, where some neighbours have no entry in
                    // owner_.
                    if (!Inside(p.x + dx, p.y + dy)) continue;
                    const int owner = owner_[static_cast<std::size_t>(IndexOf(p.x + dx, p.y + dy))];
                    // A moving dot may overlap or touch its own old pixels; a new dot passes -1
                    // and so has none to ignore.
                    if (owner >= 0 && owner != self) return false;
                }
            }
        }
        return true;
    }

    bool KeepsApart(const Dot& dot, int self, double spacing) const {
        for (std::size_t id = 0; id < dots_.size(); ++id) {
            if (static_cast<int>(id) != self && Distance(dot, dots_[id]) < spacing) return false;
        }
        return true;
    }

    void Mark(const Dot& dot, int id) {
        for (const Point& p : dot.pixels) owner_[static_cast<std::size_t>(IndexOf(p.x, p.y))] = id;
    }

    void PlaceNew(int size) {
        const std::vector<Shape>& shapes = ShapesOfSize(size);
        for (int attempt = 0; attempt < kPlacementTries; ++attempt) {
            const Shape& shape = shapes[static_cast<std::size_t>(rng_.Below(static_cast<int>(shapes.size())))];
            Dot dot = Footprint(shape, RandomFieldPixel());
            if (Fits(dot, -1) && KeepsApart(dot, -1, kFirstSpacing)) {
                // The id is the size before push_back, which is the index the dot is about to get.
                Mark(dot, static_cast<int>(dots_.size()));
                shapes_.push_back(shape);
                dots_.push_back(std::move(dot));
                return;
            }
        }
        throw std::runtime_error("dot count: no room left for dot " + std::to_string(dots_.size() + 1));
    }

    // Skips the dot itself, whose distance of 0 would always win. Ties go to the lowest id.
    std::pair<double, int> NearestOf(int id) const {
        std::pair<double, int> best{1e9, -1};
        for (std::size_t other = 0; other < dots_.size(); ++other) {
            if (static_cast<int>(other) == id) continue;
            const double d = Distance(dots_[static_cast<std::size_t>(id)], dots_[other]);
            if (d < best.first) best = {d, static_cast<int>(other)};
        }
        return best;
    }

    // Zero once every nearest distance lies within bounds and their total is on aim.
    double Cost() const {
        double total = 0;
        int outside = 0;
        for (double d : nearest_) {
            total += d;
            if (d < kNearest || d > kFarthest) ++outside;
        }
        const double off = std::abs(total - kTargetTotal);
        // One dot out of bounds and a total of 1610 cost 1000 + 10 = 1010. The heavy weight puts
        // bringing a dot within bounds ahead of small changes in the total.
        return outside * 1000.0 + (off <= kTotalSlack ? 0.0 : off);
    }

    // Brings the tables up to date after dot moved has shifted. Only that dot and those that had
    // it as their nearest need a full search; for the rest, the old neighbour still stands unless
    // the moved dot is now closer.
    void Renew(int moved) {
        for (std::size_t id = 0; id < dots_.size(); ++id) {
            const int other = static_cast<int>(id);
            if (other == moved || nearest_of_[id] == moved) {
                std::tie(nearest_[id], nearest_of_[id]) = NearestOf(other);
            } else if (const double d = Distance(dots_[id], dots_[static_cast<std::size_t>(moved)]); d < nearest_[id]) {
                nearest_[id] = d;
                nearest_of_[id] = moved;
            }
        }
    }

    // Tries one random step and undoes it unless the cost falls, so a move that changes nothing is
    // undone too. Refusing spacings under kNearest up front means that no move can break the lower
    // bound, which the first placement already meets.
    void TryMove() {
        const int id = rng_.Below(static_cast<int>(dots_.size()));
        const auto slot = static_cast<std::size_t>(id);
        const Point core = dots_[slot].pixels.front();
        Dot moved = Footprint(shapes_[slot], {core.x + rng_.Between(-3, 3), core.y + rng_.Between(-3, 3)});
        if (!Fits(moved, id) || !KeepsApart(moved, id, kNearest)) return;

        const double before = Cost();
        // Copies are taken before Shift and Renew overwrite the originals; the tables go back
        // whole because Renew may touch many entries.
        const Dot old = dots_[slot];
        const std::vector<double> old_nearest = nearest_;
        const std::vector<int> old_nearest_of = nearest_of_;
        Shift(id, std::move(moved));
        Renew(id);
        if (Cost() < before) return;
        Shift(id, old);
        nearest_ = old_nearest;
        nearest_of_ = old_nearest_of;
    }

    void Shift(int id, Dot dot) {
        const auto slot = static_cast<std::size_t>(id);
        // The old pixels are freed first: the two footprints can overlap, and clearing afterwards
        // would wipe marks just set.
        Mark(dots_[slot], -1);
        dots_[slot] = std::move(dot);
        Mark(dots_[slot], id);
    }

    SplitMix& rng_;
    std::array<int, kPixelCount> owner_{};
    std::vector<Dot> dots_;
    std::vector<Shape> shapes_;
    std::vector<double> nearest_;
    std::vector<int> nearest_of_;
};

}  // namespace

std::vector<Dot> LayOutDots(SplitMix& rng) {
    // PlaceAll must come first, since Settle picks from its dots and reads its tables.
    Layout layout(rng);
    layout.PlaceAll();
    layout.Settle();
    return layout.Dots();
}

double CentreDistance(double ax, double ay, double bx, double by) {
    const double dx = ax - bx;
    const double dy = ay - by;
    return std::sqrt(dx * dx + dy * dy);
}

// Visits each pair once and updates both ends. A lone dot keeps the 1e9 start value, and an empty
// list gives an empty result.
std::vector<double> NearestDistances(const std::vector<Dot>& dots) {
    std::vector<double> nearest(dots.size(), 1e9);
    for (std::size_t i = 0; i < dots.size(); ++i) {
        for (std::size_t j = i + 1; j < dots.size(); ++j) {
            const double d = Distance(dots[i], dots[j]);
            if (d < nearest[i]) nearest[i] = d;
            if (d < nearest[j]) nearest[j] = d;
        }
    }
    return nearest;
}

}  // namespace korvale::pictures

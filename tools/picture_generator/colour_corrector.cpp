/*
 * Corrects the draft by a random search that accepts improvements alone. The constructor takes
 * stock of channel sums per figure and of pixels per colour. Run then loops: Propose picks a
 * nudge, Change works out its effect from those tallies without touching them, and Apply commits
 * it to canvas and tallies together. Because the tallies stay in step with the canvas, the picture
 * is measured in full just once.
 */
#include "tools/picture_generator/colour_corrector.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/picture_generator/background_figures.h"
#include "tools/picture_generator/grid_565.h"
#include "tools/picture_generator/role_bounds.h"

namespace korvale::pictures {
namespace {

constexpr int kReach = 2;            // levels a correction may move a channel from the painted one
constexpr int kCountWeight = 16;     // a pixel too many or too few weighs as much as this many channel units
constexpr int kRarerThan = 180;      // the eighth commonest colour's count
constexpr long kMaxTries = 4000000;  // nudges tried before giving up

// A proposed change to one pixel, with colour the whole new colour. A negative pixel means the
// proposal was refused.
struct Nudge {
    int pixel;
    int channel;
    Rgb colour;
};

// How far the picture is from its figures: the averages and colour counts
// come first; the number of distinct colours is made right only by nudges
// that leave the rest as it is, since almost any nudge can change it.
struct Distance {
    // Also used for the change a nudge makes, where negative values mean nearer. Nearer weighs
    // figures first, so a gain in distinct colours never pays for a loss in figures.
    long figures = 0;
    long distinct = 0;

    bool Zero() const { return figures == 0 && distinct == 0; }
    bool Nearer() const { return figures < 0 || (figures == 0 && distinct < 0); }
};

class Corrector {
public:
    Corrector(Draft& draft, SplitMix& rng)
        : draft_(draft), painted_(draft.canvas), figures_(AverageFigures(draft.canvas)), rng_(rng) {
        // A pixel can belong to several figures, so each pixel lists all of them; Change and Apply
        // then need not search the sets.
        for (std::size_t f = 0; f < figures_.size(); ++f) {
            for (int pixel : figures_[f].pixels) {
                member_of_[static_cast<std::size_t>(pixel)].push_back(f);
                for (int c = 0; c < 3; ++c) sums_[f][static_cast<std::size_t>(c)] += Channel(draft.canvas.at(pixel), c);
            }
        }
        for (const ColourCount& common : kCommonest)
            exact_[static_cast<std::size_t>(GridIndex(common.colour))] = common.pixels;
        for (int pixel = 0; pixel < kPixelCount; ++pixel) {
            if (!OnGrid(draft.canvas.at(pixel))) throw std::runtime_error("every colour on the 5-6-5 grid: a painter left one off");
            if (histogram_[Slot(draft.canvas.at(pixel))]++ == 0) ++distinct_;
            // Locked pixels still count in the sums and the histogram, but they are never offered
            // for a nudge.
            if (draft.roles[static_cast<std::size_t>(pixel)] != Role::kLocked) movable_.push_back(pixel);
        }
    }

    void Run() {
        Distance distance = Measure();
        // Refused proposals use up tries too, so the loop ends even when hardly any nudge is
        // allowed.
        for (long tries = 0; !distance.Zero() && tries < kMaxTries; ++tries) {
            const Nudge nudge = Propose();
            if (nudge.pixel < 0) continue;
            const Distance change = Change(nudge);
            if (change.Nearer()) {
                Apply(nudge);
                distance.figures += change.figures;
                distance.distinct += change.distinct;
            }
        }
        // On a throw the draft keeps the nudges applied so far.
        if (!distance.Zero()) throw std::runtime_error("colour correction left unmet:" + Unmet());
    }

private:
    static std::size_t Slot(const Rgb& colour) { return static_cast<std::size_t>(GridIndex(colour)); }

    // Compares sums instead of means to stay in whole numbers. For 40 pixels with a mean of 50 the
    // target is 2000: a sum of 2010 is within 40 / 4 and costs 0, while 2013 costs 3. Sets of
    // fewer than 4 pixels must match exactly.
    long AverageTerm(std::size_t f, int channel, long sum) const {
        const auto n = static_cast<long>(figures_[f].pixels.size());
        const long off = std::labs(sum - Channel(figures_[f].mean, channel) * n);
        return std::max(0L, off - n / 4);  // a quarter unit off rounds right, with room to spare
    }

    // A listed colour is charged for each pixel over or under its count: 370 for 372 costs 2 * 16
    // = 32. Any other colour is charged just for what exceeds 179, so 181 also costs 32.
    long ColourTerm(std::size_t slot, int count) const {
        const int exact = exact_[slot];
        const int off = exact >= 0 ? std::abs(count - exact) : std::max(0, count - (kRarerThan - 1));
        return static_cast<long>(off) * kCountWeight;
    }

    static long DistinctTerm(int distinct) { return std::abs(distinct - kDistinctColours); }

    Distance Measure() const {
        Distance distance{0, DistinctTerm(distinct_)};
        for (std::size_t f = 0; f < figures_.size(); ++f) {
            for (int c = 0; c < 3; ++c) distance.figures += AverageTerm(f, c, sums_[f][static_cast<std::size_t>(c)]);
        }
        for (std::size_t slot = 0; slot < histogram_.size(); ++slot)
            distance.figures += ColourTerm(slot, histogram_[slot]);
        return distance;
    }

    // One channel of one free pixel, one level up or down, within reach of
    // the painted colour and within what the pixel's role allows.
    Nudge Propose() {
        const int pixel = movable_[static_cast<std::size_t>(rng_.Below(static_cast<int>(movable_.size())))];
        const int channel = rng_.Below(3);
        const Rgb& now = draft_.canvas.at(pixel);
        const int level = LevelOf(channel, Channel(now, channel)) + (rng_.Below(2) == 0 ? -1 : 1);
        // Reach is counted from the painted level, not the current one, so repeated nudges cannot
        // drift: a channel painted at level 10 stays within 8 to 12.
        const int painted = LevelOf(channel, Channel(painted_.at(pixel), channel));
        if (level < 0 || level >= LevelCount(channel) || std::abs(level - painted) > kReach) return {-1, 0, {}};
        const Rgb colour = WithChannel(now, channel, LevelValue(channel, level));
        const auto slot = static_cast<std::size_t>(pixel);
        if (!Allows(draft_.roles[slot], colour, draft_.cores[slot])) return {-1, 0, {}};
        return {pixel, channel, colour};
    }

    Distance Change(const Nudge& nudge) const {
        const Rgb& now = draft_.canvas.at(nudge.pixel);
        const long step = Channel(nudge.colour, nudge.channel) - Channel(now, nudge.channel);
        long change = 0;
        // Just the sets holding this pixel and the two colours involved can change, so the rest of
        // the terms cancel out and are skipped.
        for (std::size_t f : member_of_[static_cast<std::size_t>(nudge.pixel)]) {
            const long sum = sums_[f][static_cast<std::size_t>(nudge.channel)];
            change += AverageTerm(f, nudge.channel, sum + step) - AverageTerm(f, nudge.channel, sum);
        }
        const std::size_t from = Slot(now);
        const std::size_t to = Slot(nudge.colour);
        const int from_count = histogram_[from];
        const int to_count = histogram_[to];
        change += ColourTerm(from, from_count - 1) - ColourTerm(from, from_count);
        change += ColourTerm(to, to_count + 1) - ColourTerm(to, to_count);
        // Leaving a colour's last pixel loses a colour and entering an unused one gains one; a
        // nudge that does both leaves the number as it was.
        const int distinct = distinct_ - (from_count == 1 ? 1 : 0) + (to_count == 0 ? 1 : 0);
        return {change, DistinctTerm(distinct) - DistinctTerm(distinct_)};
    }

    // now refers to the canvas pixel itself, so the step and the old slot must be read before the
    // last line overwrites it.
    void Apply(const Nudge& nudge) {
        Rgb& now = draft_.canvas.at(nudge.pixel);
        const long step = Channel(nudge.colour, nudge.channel) - Channel(now, nudge.channel);
        for (std::size_t f : member_of_[static_cast<std::size_t>(nudge.pixel)])
            sums_[f][static_cast<std::size_t>(nudge.channel)] += step;
        if (--histogram_[Slot(now)] == 0) --distinct_;
        if (histogram_[Slot(nudge.colour)]++ == 0) ++distinct_;
        now = nudge.colour;
    }

    // Applies the same limits as Measure, so whatever keeps the distance above zero is named here.
    std::string Unmet() const {
        static const std::array<const char*, 3> kChannels{"red", "green", "blue"};
        std::string unmet;
        for (std::size_t f = 0; f < figures_.size(); ++f) {
            for (int c = 0; c < 3; ++c) {
                if (AverageTerm(f, c, sums_[f][static_cast<std::size_t>(c)]) > 0) {
                    unmet += " " + figures_[f].name + " (" + kChannels[static_cast<std::size_t>(c)] + ");";
                }
            }
        }
        for (const ColourCount& common : kCommonest) {
            const int count = histogram_[Slot(common.colour)];
            if (count != common.pixels)
                unmet += " count of a commonest colour (" + std::to_string(count) + " for " +
                         std::to_string(common.pixels) + ");";
        }
        for (std::size_t slot = 0; slot < histogram_.size(); ++slot) {
            if (exact_[slot] < 0 && histogram_[slot] >= kRarerThan) unmet += " a ninth colour as common as the eighth;";
        }
        if (distinct_ != kDistinctColours) unmet += " distinct colours (" + std::to_string(distinct_) + " for 1444);";
        return unmet;
    }

    Draft& draft_;
    // A copy taken before the first nudge, the fixed point from which reach is measured.
    const Canvas painted_;
    // Sky and hill membership is settled from the painted canvas and is not worked out again as
    // colours move.
    const std::vector<AverageFigure> figures_;
    SplitMix& rng_;
    std::vector<std::vector<std::size_t>> member_of_ = std::vector<std::vector<std::size_t>>(kPixelCount);
    // Sized from figures_, so it must be declared after it: members are initialised in declaration
    // order.
    std::vector<std::array<long, 3>> sums_ = std::vector<std::array<long, 3>>(figures_.size());
    std::vector<int> histogram_ = std::vector<int>(kGridColours, 0);
    // Indexed by grid colour; -1 marks a colour without a prescribed count.
    std::vector<int> exact_ = std::vector<int>(kGridColours, -1);
    int distinct_ = 0;
    std::vector<int> movable_;
};

}  // namespace

void CorrectColours(Draft& draft, SplitMix& rng) { Corrector(draft, rng).Run(); }

}  // namespace korvale::pictures

/*
 * Takes a finished canvas and puts each measured fact to the report as a true or false value with
 * the name of its figure. Pixels are picked by position and colour alone, so no record kept while
 * painting enters the result. Colour counts go through a histogram keyed by packed colour, which
 * ByCount ranks, and dots are found afresh by a flood fill. CheckBackground hands the same
 * read-only canvas to the six checks, which share nothing else but the report.
 */
#include "tools/picture_generator/background_check.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <tuple>

#include "tools/picture_generator/background_figures.h"
#include "tools/picture_generator/dot_cores.h"
#include "tools/picture_generator/dot_layout.h"
#include "tools/picture_generator/frame_colours.h"
#include "tools/picture_generator/grid_565.h"
#include "tools/picture_generator/navy_palette.h"
#include "tools/picture_generator/photograph_painter.h"
#include "tools/picture_generator/regions.h"
#include "tools/picture_generator/star_field.h"

namespace korvale::pictures {
namespace {

using Histogram = std::map<std::uint32_t, int>;

// Packs red, green and blue into one number, so 0x5A, 0x49, 0x8C becomes 0x5A498C. Each channel
// must fit in 8 bits or it would spill into its neighbour.
std::uint32_t Key(const Rgb& c) { return static_cast<std::uint32_t>(c.r << 16 | c.g << 8 | c.b); }

// Colours by count, commonest first, equal counts by colour.
std::vector<std::pair<int, std::uint32_t>> ByCount(const Histogram& histogram) {
    // Counts are stored negated so that a plain ascending sort puts the largest first: 372 and 241
    // become -372 and -241. Callers negate them again to read a count.
    std::vector<std::pair<int, std::uint32_t>> ranked;
    for (const auto& [colour, count] : histogram) ranked.push_back({-count, colour});
    std::sort(ranked.begin(), ranked.end());
    return ranked;
}

// Inside must come first: the flood fill asks about neighbours beyond the picture's edge, and
// Canvas::at does no bounds check.
bool IsDotPixel(const Canvas& canvas, int x, int y) {
    return Inside(x, y) && RegionOf(x, y) == Region::kField && canvas.at(x, y).Sum() >= kDotThreshold;
}

// The dots as a reader finds them: 8-connected groups of bright field pixels.
std::vector<Dot> FindDots(const Canvas& canvas) {
    std::vector<bool> seen(kPixelCount, false);
    std::vector<Dot> dots;
    // Scanning by index goes row by row, so dots are listed in the order of their topmost pixels,
    // the leftmost first within a row.
    for (int start = 0; start < kPixelCount; ++start) {
        if (seen[static_cast<std::size_t>(start)] || !IsDotPixel(canvas, PointOf(start).x, PointOf(start).y)) continue;
        Dot dot;
        std::vector<Point> open{PointOf(start)};
        // Pixels are marked when pushed, not when popped; otherwise two neighbours could push the
        // same pixel and it would count twice in the dot.
        seen[static_cast<std::size_t>(start)] = true;
        while (!open.empty()) {
            const Point p = open.back();
            open.pop_back();
            dot.pixels.push_back(p);
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if (!IsDotPixel(canvas, p.x + dx, p.y + dy) ||
                        seen[static_cast<std::size_t>(IndexOf(p.x + dx, p.y + dy))])
                        continue;
                    seen[static_cast<std::size_t>(IndexOf(p.x + dx, p.y + dy))] = true;
                    open.push_back({p.x + dx, p.y + dy});
                }
            }
        }
        // The centre is the plain mean of the pixel positions, unweighted by brightness: pixels at
        // x = 10 and x = 11 give 10.5.
        for (const Point& p : dot.pixels) {
            dot.centre_x += p.x / static_cast<double>(dot.pixels.size());
            dot.centre_y += p.y / static_cast<double>(dot.pixels.size());
        }
        dots.push_back(std::move(dot));
    }
    return dots;
}

// The strict comparison keeps the first pixel the fill reached when several are equally bright.
Rgb Brightest(const Canvas& canvas, const Dot& dot) {
    Rgb best{};
    for (const Point& p : dot.pixels) {
        if (canvas.at(p.x, p.y).Sum() > best.Sum()) best = canvas.at(p.x, p.y);
    }
    return best;
}

void CheckDots(const Canvas& canvas, FigureReport& report) {
    const std::vector<Dot> dots = FindDots(canvas);
    report.Expect(dots.size() == kDotCount, "dot count 500");
    // Doubling the count avoids a fraction: of 500 dots, at least 251 must have four pixels or
    // fewer.
    const auto small = std::count_if(dots.begin(), dots.end(), [](const Dot& d) { return d.pixels.size() <= 4; });
    const bool sizes = std::all_of(dots.begin(), dots.end(), [](const Dot& d) { return d.pixels.size() <= 7; });
    report.Expect(sizes && small * 2 > static_cast<long>(dots.size()), "dots of 1 to 7 pixels, most of 1 to 4");
    const std::vector<double> nearest = NearestDistances(dots);
    report.Expect(std::all_of(nearest.begin(), nearest.end(), [](double d) { return d >= 2.0 && d <= 5.0; }),
                  "dot spacing 2 to 5");
    // The window from 3.15 up to 3.25 is what rounds to 3.2. An empty list gives 0.0 / 0.0, which
    // is not a number and fails both comparisons.
    const double mean = std::accumulate(nearest.begin(), nearest.end(), 0.0) / static_cast<double>(nearest.size());
    report.Expect(mean >= 3.15 && mean < 3.25, "dot spacing 3.2 on average");
    std::vector<Rgb> cores;
    for (const Dot& dot : dots) cores.push_back(Brightest(canvas, dot));
    // Sorting is by channel sum, so different colours can tie. With 500 cores the middle two are
    // at 249 and 250, and both must be the exact colour for it to be the median. The size test
    // stands before the indexing to keep it in range.
    std::stable_sort(cores.begin(), cores.end(), [](const Rgb& a, const Rgb& b) { return a.Sum() < b.Sum(); });
    report.Expect(cores.size() == kDotCount && cores[249] == Hex(0xB5A6BD) && cores[250] == Hex(0xB5A6BD),
                  "dot core median #B5A6BD");
    report.Expect(!cores.empty() && cores.front() == Hex(0x5A498C) && cores.back() == Hex(0xFFF3FF),
                  "dot cores from #5A498C to #FFF3FF");
}

void CheckNavy(const Canvas& canvas, FigureReport& report) {
    Histogram navy;
    for (int index = 0; index < kPixelCount; ++index) {
        const Point p = PointOf(index);
        if (RegionOf(p.x, p.y) == Region::kField && IsNavy(canvas.at(index))) ++navy[Key(canvas.at(index))];
    }
    int total = 0;
    for (const auto& share : navy) total += share.second;
    report.Expect(total == NavyTotal(), "field navy pixels 3670");
    const auto ranked = ByCount(navy);
    // The size test protects ranked[6]. The sixth count must be strictly above the seventh, so the
    // leading six are a clear set; their order is then compared with the first six entries of
    // kNavyShares.
    bool order = ranked.size() > 6 && -ranked[5].first > -ranked[6].first;
    for (std::size_t i = 0; order && i < 6; ++i) order = ranked[i].second == kNavyShares[i].colour;
    report.Expect(order, "commonest navy colours");
}

// Rounds each channel's mean to the nearest whole number in integers, halves going up. For 4
// pixels, a sum of 10 gives (20 + 4) / 8 = 3, and a sum of 9 gives (18 + 4) / 8 = 2.
bool MeanIs(const Canvas& canvas, const std::vector<int>& pixels, const Rgb& mean) {
    const auto n = static_cast<long>(pixels.size());
    for (int c = 0; c < 3; ++c) {
        long sum = 0;
        for (int pixel : pixels) sum += Channel(canvas.at(pixel), c);
        if ((2 * sum + n) / (2 * n) != Channel(mean, c)) return false;
    }
    return n > 0;
}

void CheckAverages(const Canvas& canvas, FigureReport& report) {
    for (const AverageFigure& figure : AverageFigures(canvas))
        report.Expect(MeanIs(canvas, figure.pixels, figure.mean), figure.name);
}

void CheckFrame(const Canvas& canvas, FigureReport& report) {
    report.Expect(canvas.at(kBandRowStartX, kBandTop) == kBandRowStartColour, "row 56 starts #A57D4A at x = 37");
    bool brightest = canvas.at(kFrameBrightestX, kBandTop) == kFrameBrightestColour;
    for (int index = 0; index < kPixelCount; ++index) {
        const Point p = PointOf(index);
        const Region region = RegionOf(p.x, p.y);
        // The brightest pixel is left out because it could not be darker than itself. All other
        // outline and band pixels must be strictly darker, so a tie fails.
        if ((region == Region::kOutline || region == Region::kBand) && index != IndexOf(kFrameBrightestX, kBandTop)) {
            brightest = brightest && canvas.at(index).Sum() < kFrameBrightestColour.Sum();
        }
    }
    report.Expect(brightest, "frame brightest #E7D363 at (99, 56)");
    // The three ranges, 37 to 57, 58 to 78 and 79 to 99, hold 21 pixels each, so their sums
    // compare directly without averaging.
    auto third = [&](int from, int to) {
        int sum = 0;
        for (int x = from; x < to; ++x) sum += canvas.at(x, kBandTop).Sum();
        return sum;
    };
    report.Expect(third(37, 58) < third(58, 79) && third(58, 79) < third(79, 100), "row 56 brighter to the right");
}

void CheckPhotograph(const Canvas& canvas, FigureReport& report) {
    int sky = 0;
    int hill = 0;
    bool dim = true;
    Rgb palest{};
    Point palest_at{};
    for (int y = kPhotographTop; y < kPictureSize; ++y) {
        for (int x = kPhotographLeft; x < kPictureSize; ++x) {
            const Rgb& c = canvas.at(x, y);
            dim = dim && std::max({c.r, c.g, c.b}) <= kPhotographCeiling;
            (IsSky(c) ? sky : hill) += 1;
            // An equally bright later pixel does not replace the first, so the position is that of
            // the first palest pixel in row order.
            if (c.Sum() > palest.Sum()) std::tie(palest, palest_at) = std::pair{c, Point{x, y}};
        }
    }
    report.Expect(dim, "photograph no channel above 0x8C");
    report.Expect(sky == 1974 && hill == 288, "sky 1974 and hill 288 pixels");
    report.Expect(palest_at.x == kSpeck.x && palest_at.y == kSpeck.y, "pale speck at (63, 91)");
    bool crest = true;
    // Walks down each column through the sky; the first row that is not sky is the crest. A column
    // without any hill ends at kPictureSize.
    for (int x = kPhotographLeft; x <= kHillRight; ++x) {
        int top = kPhotographTop;
        while (top < kPictureSize && IsSky(canvas.at(x, top))) ++top;
        crest = crest && top == CrestRow(x);
    }
    report.Expect(crest, "hill crest rows");
    // The crest loop stops at kHillRight, so this pass is what shows that the columns further
    // right end in sky.
    bool bottom = true;
    for (int x = kPhotographLeft; x < kPictureSize; ++x)
        bottom = bottom && IsSky(canvas.at(x, kPictureSize - 1)) == (x > kHillRight);
    report.Expect(bottom, "bottom row: hill to x = 78, sky from x = 79");
}

void CheckColours(const Canvas& canvas, FigureReport& report) {
    Histogram histogram;
    bool grid = true;
    for (int index = 0; index < kPixelCount; ++index) {
        ++histogram[Key(canvas.at(index))];
        grid = grid && OnGrid(canvas.at(index));
    }
    report.Expect(grid, "every colour on the 5-6-5 grid");
    report.Expect(histogram.size() == kDistinctColours, "1444 distinct colours");
    const auto ranked = ByCount(histogram);
    // The entry at index 8 is the ninth commonest colour. It must stay below the last listed
    // count, 180, so 179 is the most it may have.
    bool commonest = ranked.size() > kCommonest.size() && -ranked[kCommonest.size()].first < kCommonest.back().pixels;
    // Looking up an absent colour inserts it with a count of 0, so this loop has to follow the
    // distinct count and the ranking.
    for (const ColourCount& common : kCommonest)
        commonest = commonest && histogram[Key(common.colour)] == common.pixels;
    report.Expect(commonest, "eight commonest colours");
}

}  // namespace

// No check uses another's result, so their order decides just the order in which figures reach the
// report.
void CheckBackground(const Canvas& canvas, FigureReport& report) {
    CheckDots(canvas, report);
    CheckNavy(canvas, report);
    CheckAverages(canvas, report);
    CheckFrame(canvas, report);
    CheckPhotograph(canvas, report);
    CheckColours(canvas, report);
}

}  // namespace korvale::pictures

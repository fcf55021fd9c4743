// The committed background picture, decoded by this directory's own reader
// and measured figure by figure against the values in Figures() below: a
// 100 x 100, 24-bit bitmap of 30054 bytes; a starry field of 7075 pixels with
// 500 dots, a frame of 663 and a photograph of 2262 from (42, 61); each
// part's average colour, the commonest colours, and only colours of the
// 5-6-5 grid.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "tests/pictures/bmp_decoder.h"
#include "tests/pictures/byte_reader.h"
#include "tests/pictures/dot_groups.h"
#include "tests/pictures/figure_table.h"
#include "tests/pictures/picture_file.h"
#include "tests/pictures/picture_regions.h"

namespace korvale::picture_test {
namespace {

using Where = std::function<bool(int x, int y)>;

// Loaded on first use and kept for the run. Picture() decodes these bytes and Dots() groups the
// decoded pixels, so each later stage triggers the earlier ones when it is first asked for.
const std::vector<std::uint8_t>& File() {
    static const std::vector<std::uint8_t> file = ReadPictureFile("background.bmp");
    return file;
}

const Bitmap& Picture() {
    static const Bitmap picture = DecodeBmp(File());
    return picture;
}

const std::vector<DotGroup>& Dots() {
    static const std::vector<DotGroup> dots = FindDotGroups(Picture());
    return dots;
}

std::string Field(const char* name) { return std::to_string(Picture().fields.at(name)); }

// The predicate receives coordinates rather than a colour, so one condition can combine a region
// with a test of the pixel there. The counts and averages below go through this scan.
std::vector<Colour> PixelsWhere(const Where& where) {
    std::vector<Colour> found;
    for (int y = 0; y < Picture().height; ++y) {
        for (int x = 0; x < Picture().width; ++x) {
            if (where(x, y)) found.push_back(Picture().At(x, y));
        }
    }
    return found;
}

std::string Count(const Where& where) { return std::to_string(PixelsWhere(where).size()); }

// Each channel's mean over the pixels, rounded to the nearest whole value.
std::string Mean(const Where& where) {
    const std::vector<Colour> pixels = PixelsWhere(where);
    const auto n = static_cast<long>(pixels.size());
    // Without this, an empty selection would divide by zero below.
    if (n == 0) return "no pixels";
    auto mean = [&](int Colour::*channel) {
        long sum = 0;
        for (const Colour& c : pixels) sum += c.*channel;
        // Adding n to twice the sum before dividing by 2n rounds to nearest in whole numbers,
        // halves upwards: a sum of 5 over 2 pixels gives (10 + 2) / 4 = 3.
        return static_cast<int>((2 * sum + n) / (2 * n));
    };
    return Colour{mean(&Colour::r), mean(&Colour::g), mean(&Colour::b)}.Hex();
}

// Very little red and green with a clear amount of blue: #100852 passes with 0x10, 0x08 and 0x52.
bool IsNavy(const Colour& c) { return c.r <= 0x18 && c.g <= 0x10 && c.b >= 0x40; }
// Together with IsHill this splits the photograph completely. Equal blue and green count as hill,
// so no pixel is in both or in neither, and the two expected counts add up to the photograph: 1974
// + 288 = 2262.
bool IsSky(int x, int y) { return InPhotograph(x, y) && Picture().At(x, y).b > Picture().At(x, y).g; }
bool IsHill(int x, int y) { return InPhotograph(x, y) && Picture().At(x, y).g >= Picture().At(x, y).b; }
bool IsDullPurple(const Colour& c) { return c.g < c.r && c.g < c.b; }
bool IsGold(const Colour& c) { return c.r > c.g && c.g > c.b; }
bool IsBluish(const Colour& c) { return c.b > c.g; }

// Colours by how many pixels have them, commonest first, then by colour.
std::vector<std::pair<std::string, int>> Commonest(const Where& where) {
    std::map<std::string, int> counts;
    for (const Colour& c : PixelsWhere(where)) ++counts[c.Hex()];
    // The map hands the colours over in order of their hex text, and the stable sort keeps that
    // order among equal counts. So #100452 comes before #395173, both with 183 pixels, and the
    // result is the same on every run.
    std::vector<std::pair<std::string, int>> ranked(counts.begin(), counts.end());
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return ranked;
}

bool Everywhere(int, int) { return true; }

std::string CommonestColours(std::size_t how_many) {
    std::string text;
    const auto ranked = Commonest(Everywhere);
    for (std::size_t i = 0; i < how_many && i < ranked.size(); ++i) {
        text += (i ? ", " : "") + ranked[i].first + " " + std::to_string(ranked[i].second);
    }
    return text;
}

// Where each of the eight commonest colours lies: wholly in the starry field
// or wholly in the sky.
std::string RegionsOfCommonest() {
    std::string text;
    const auto ranked = Commonest(Everywhere);
    for (std::size_t i = 0; i < 8 && i < ranked.size(); ++i) {
        const std::string& hex = ranked[i].first;
        // A colour lies wholly in a region when its count there equals its count in the whole
        // picture. One that is split between field and sky matches neither total and is reported
        // as "mixed".
        const auto in = [&](const Where& region) {
            return Count([&](int x, int y) { return region(x, y) && Picture().At(x, y).Hex() == hex; }) ==
                   std::to_string(ranked[i].second);
        };
        text += std::string(i ? " " : "") + (in(InField) ? "field" : in(IsSky) ? "sky" : "mixed");
    }
    return text;
}

std::string CommonestNavy() {
    std::string text;
    const auto ranked = Commonest([](int x, int y) { return InField(x, y) && IsNavy(Picture().At(x, y)); });
    for (std::size_t i = 0; i < 6 && i < ranked.size(); ++i) text += (i ? " " : "") + ranked[i].first;
    // The list is sorted, so this holds only when the sixth and seventh counts are equal. Which
    // colour came sixth would then depend on hex order alone, and the added text makes the figure
    // fail instead of hiding that.
    if (ranked.size() > 6 && ranked[6].second >= ranked[5].second) text += " (tied with " + ranked[6].first + ")";
    return text;
}

std::string DotSizes() {
    // With no dots these starting values give "99 to 0", which cannot match the expected text. The
    // words "most of 1 to 4" need more than half of the groups: of 500 dots, 250 are not enough
    // and 251 are.
    std::size_t smallest = 99, largest = 0, small = 0;
    for (const DotGroup& dot : Dots()) {
        smallest = std::min(smallest, dot.xs.size());
        largest = std::max(largest, dot.xs.size());
        small += dot.xs.size() <= 4 ? 1 : 0;
    }
    return std::to_string(smallest) + " to " + std::to_string(largest) +
           (2 * small > Dots().size() ? ", most of 1 to 4" : "");
}

std::string SpacingRange() {
    const std::vector<double> nearest = NearestCentreDistances(Dots());
    if (nearest.empty()) return "no dots";
    const auto [low, high] = std::minmax_element(nearest.begin(), nearest.end());
    // A range that fits within the limits gets the fixed wording the figure expects; anything else
    // prints the measured ends, so that a failure shows how far off they are.
    if (*low >= 2.0 && *high <= 5.0) return "2 to 5";
    char text[40];
    std::snprintf(text, sizeof text, "%.2f to %.2f", *low, *high);
    return text;
}

std::string SpacingAverage() {
    const std::vector<double> nearest = NearestCentreDistances(Dots());
    char text[16];
    // One decimal is kept, so averages from about 3.15 to 3.25 all read as 3.2.
    std::snprintf(text, sizeof text, "%.1f",
                  std::accumulate(nearest.begin(), nearest.end(), 0.0) / static_cast<double>(nearest.size()));
    return text;
}

// Takes the brightest pixel of each dot and sorts these cores from the lowest key to the highest,
// so the front is the dimmest, the back the brightest and the middle the median for that key.
std::vector<Colour> DotCoresBy(const std::function<int(const Colour&)>& key) {
    std::vector<Colour> cores;
    for (const DotGroup& dot : Dots()) cores.push_back(dot.brightest);
    std::stable_sort(cores.begin(), cores.end(), [&](const Colour& a, const Colour& b) { return key(a) < key(b); });
    return cores;
}

// With an even count the median is the two middle cores; they must agree.
std::string DotCoreMedianByBrightness() {
    const std::vector<Colour> cores = DotCoresBy([](const Colour& c) { return c.Sum(); });
    if (cores.size() < 2) return "fewer than two dots";
    // With 500 cores these are entries 249 and 250, counted from zero. They are compared as
    // colours, not as sums, so two different colours of equal brightness are both printed and fail
    // the figure.
    const Colour& lower = cores[cores.size() / 2 - 1];
    const Colour& upper = cores[cores.size() / 2];
    return lower == upper ? lower.Hex() : lower.Hex() + " and " + upper.Hex();
}

std::string DotCoreMedianByChannel() {
    if (Dots().size() < 2) return "fewer than two dots";
    // Sorts the cores afresh for each channel, so the three medians may come from different dots.
    // The -1 is outside the range of a channel and marks one whose two middle values differ.
    auto median = [](int Colour::*channel) {
        const std::vector<Colour> cores = DotCoresBy([&](const Colour& c) { return c.*channel; });
        const int lower = cores[cores.size() / 2 - 1].*channel;
        return lower == cores[cores.size() / 2].*channel ? lower : -1;
    };
    return Colour{median(&Colour::r), median(&Colour::g), median(&Colour::b)}.Hex();
}

std::string DimmestDotCore() {
    if (Dots().empty()) return "no dots";
    return DotCoresBy([](const Colour& c) { return c.Sum(); }).front().Hex();
}
std::string BrightestDotCore() {
    if (Dots().empty()) return "no dots";
    return DotCoresBy([](const Colour& c) { return c.Sum(); }).back().Hex();
}

std::string NavyBesideDots() {
    return Count([](int x, int y) {
        // Worked out before the region is tested, so IsDotPixel is also asked about places one
        // step outside the picture, such as x = -1, and has to accept them. Diagonal neighbours do
        // not count.
        const bool beside = IsDotPixel(Picture(), x - 1, y) || IsDotPixel(Picture(), x + 1, y) ||
                            IsDotPixel(Picture(), x, y - 1) || IsDotPixel(Picture(), x, y + 1);
        return InField(x, y) && !IsDotPixel(Picture(), x, y) && beside && IsNavy(Picture().At(x, y));
    });
}

std::string FrameBrightest() {
    int best_x = -1, best_y = -1, best = -1, ties = 0;
    for (int y = 55; y < 100; ++y) {
        for (int x = 35; x < 100; ++x) {
            if (!InFrame(x, y)) continue;
            const int sum = Picture().At(x, y).Sum();
            // Has to come before the update below, because it compares with the best sum so far. A
            // new best clears the ties: sums of 300, 300 and 310 leave the count at 0, then 1,
            // then 0.
            ties = sum == best ? ties + 1 : sum > best ? 0 : ties;
            if (sum > best) std::tie(best, best_x, best_y) = std::tuple{sum, x, y};
        }
    }
    return "(" + std::to_string(best_x) + ", " + std::to_string(best_y) + ")" + (ties ? " tied" : "");
}

std::string Row56Brightening() {
    auto third = [](int from, int to) {
        int sum = 0;
        for (int x = from; x < to; ++x) sum += Picture().At(x, 56).Sum();
        return sum;
    };
    // The thirds cover columns 37 to 57, 58 to 78 and 79 to 99. Each is 21 wide, so their sums can
    // be compared directly without taking averages.
    return third(37, 58) < third(58, 79) && third(58, 79) < third(79, 100) ? "brighter to the right"
                                                                           : "not brightening";
}

std::string DarkestBandRow() {
    // The starting value is far above any real sum, as 58 pixels of at most 765 reach 44,370. Of
    // two equally dark rows the upper one is kept.
    int darkest = 0, least = 1 << 30;
    for (int y = 56; y <= 60; ++y) {
        int sum = 0;
        for (int x = 42; x < 100; ++x) sum += Picture().At(x, y).Sum();
        if (sum < least) std::tie(least, darkest) = std::pair{sum, y};
    }
    return "row " + std::to_string(darkest);
}

std::string PhotographCeiling() {
    int highest = 0;
    for (const Colour& c : PixelsWhere(InPhotograph)) highest = std::max({highest, c.r, c.g, c.b});
    char text[24];
    // Up to 0x8C the chosen format contains no conversion, so snprintf ignores the extra argument;
    // above it the measured value is printed.
    std::snprintf(text, sizeof text, highest <= 0x8C ? "at most 0x8C" : "0x%02X", highest);
    return text;
}

// Rows of the sky with a paler patch: seven pixels in a row that average 12
// or more above their row.
std::string PalerClouds() {
    int rows = 0;
    for (int y = 62; y <= 85; ++y) {
        std::vector<int> sums;
        for (int x = 42; x < 100; ++x) sums.push_back(Picture().At(x, y).Sum());
        const double mean = std::accumulate(sums.begin(), sums.end(), 0.0) / static_cast<double>(sums.size());
        // The 58 sums of a row allow 52 starting places for a run of seven. The sums add three
        // channels, so a margin of 12 is 4 a channel: in a row with a mean of 200, a run has to
        // total at least 7 * 212 = 1484.
        for (std::size_t x = 0; x + 7 <= sums.size(); ++x) {
            if (std::accumulate(sums.begin() + static_cast<long>(x), sums.begin() + static_cast<long>(x) + 7, 0) >=
                7 * (mean + 12)) {
                ++rows;
                // A row counts once, however many of its runs are pale enough.
                break;
            }
        }
    }
    return rows >= 3 ? "present" : "none";
}

// The first hill pixel going down the column from the photograph's top row. The result is 100, one
// past the last row, when the column has no hill, and callers rely on that to tell such columns
// apart.
int CrestRow(int x) {
    int y = 61;
    while (y < 100 && !IsHill(x, y)) ++y;
    return y;
}

std::string CrestRows(int from, int to) {
    int low = 100, high = 0;
    for (int x = from; x <= to; ++x)
        std::tie(low, high) = std::pair{std::min(low, CrestRow(x)), std::max(high, CrestRow(x))};
    return "rows " + std::to_string(low) + " to " + std::to_string(high);
}

std::string CrestDrop() {
    // Rows are numbered downwards, so a falling crest means growing numbers. It must start below
    // row 94, the lowest crest expected of columns 63 to 72, never climb again, and reach row 99
    // at column 78; level steps are allowed.
    bool falling = CrestRow(73) > 94 && CrestRow(78) == 99;
    for (int x = 74; x <= 78; ++x) falling = falling && CrestRow(x) >= CrestRow(x - 1);
    return falling ? "drops to row 99" : "does not drop";
}

std::string PaleSpeck() {
    int best_x = 0, best_y = 0, best = -1;
    for (int y = 61; y < 100; ++y) {
        for (int x = 42; x < 100; ++x) {
            if (Picture().At(x, y).Sum() > best)
                std::tie(best, best_x, best_y) = std::tuple{Picture().At(x, y).Sum(), x, y};
        }
    }
    // The brightest pixel may be up to two columns and two rows away from (63, 91). The last
    // condition keeps it at or above the first hill pixel of its column, so a bright pixel inside
    // the hill does not pass.
    const bool near = std::abs(best_x - 63) <= 2 && std::abs(best_y - 91) <= 2 && CrestRow(best_x) >= best_y;
    return near ? "near (63, 91), on the crest" : "at (" + std::to_string(best_x) + ", " + std::to_string(best_y) + ")";
}

std::string OffGrid() {
    auto on = [](int value, int levels) {
        for (int v = 0; v < levels; ++v) {
            // Widens a 5-bit or 6-bit level to 8 bits by repeating its top bits at the bottom, so
            // the highest level reaches 255: 31 * 8 + 31 / 4 and 63 * 4 + 63 / 16. Level 10 of 32
            // gives 80 + 2 = 82, the 0x52 in #080052.
            if ((levels == 32 ? v * 8 + v / 4 : v * 4 + v / 16) == value) return true;
        }
        return false;
    };
    return Count([&](int x, int y) {
        const Colour& c = Picture().At(x, y);
        return !(on(c.r, 32) && on(c.g, 64) && on(c.b, 32));
    });
}

// A stored row straight from the file's bytes, left to right.
std::vector<Colour> StoredRow(int stored) {
    // Takes only the pixel offset from the decoded header and reads the colours itself, so it
    // shows the stored order independently of the decoder's pixels. A row is 100 pixels of 3
    // bytes, already a multiple of four and so without padding; row 99 starts at 54 + 29700 =
    // 29754.
    const ByteReader in(File());
    const auto start =
        static_cast<std::size_t>(Picture().fields.at("bfOffBits")) + static_cast<std::size_t>(stored) * 300;
    std::vector<Colour> row;
    for (std::size_t x = 0; x < 100; ++x) {
        // A bitmap stores blue, green, red, hence the offsets 2, 1 and 0.
        row.push_back({static_cast<int>(in.U8(start + 3 * x + 2)), static_cast<int>(in.U8(start + 3 * x + 1)),
                       static_cast<int>(in.U8(start + 3 * x))});
    }
    return row;
}

// Both ends are included, and both must be valid columns of the row that Describe is given.
struct Stretch {
    int from;
    int to;
    std::string name;
    std::function<bool(const Colour&)> looks;
};

// Describes a row stretch by stretch, saying where one does not look the part.
std::string Describe(const std::vector<Colour>& row, const std::vector<Stretch>& stretches) {
    std::string text;
    for (const Stretch& s : stretches) {
        text += (text.empty() ? "" : ", ") + s.name + " " + std::to_string(s.from);
        if (s.to != s.from) text += "-" + std::to_string(s.to);
        for (int x = s.from; x <= s.to; ++x) {
            // Only the first column that does not fit is named, which is enough to make the text
            // differ from the expected one.
            if (!s.looks(row[static_cast<std::size_t>(x)])) {
                text += " (not at " + std::to_string(x) + ")";
                break;
            }
        }
    }
    return text;
}

std::string FirstStoredRow() {
    // The stretches cover columns 0 to 99 without a gap. With a positive height the first stored
    // row is the bottom one, y = 99, which is why the hill reaches column 78 here, just where its
    // crest drops to row 99.
    return Describe(StoredRow(0), {{0, 34, "field", IsBluish},
                                   {35, 35, "outline", IsDullPurple},
                                   {36, 41, "band", IsGold},
                                   {42, 78, "hill", [](const Colour& c) { return c.g >= c.b; }},
                                   {79, 99, "sky", IsBluish}});
}

// The last stored row is the top of the picture, y = 0, where only the field is found.
std::string LastStoredRow() { return Describe(StoredRow(99), {{0, 99, "field", IsBluish}}); }

// What the window shows of each tile: rows 0 to 55.
std::string WindowRows() {
    // Counts the pixels that break the rule, so "0" means the whole area fits; otherwise both
    // counts go into the text.
    const std::string field =
        Count([](int x, int y) { return y <= 55 && InField(x, y) && !IsBluish(Picture().At(x, y)); });
    const std::string outline =
        Count([](int x, int y) { return y == 55 && OnOutline(x, y) && !IsDullPurple(Picture().At(x, y)); });
    return field == "0" && outline == "0" ? "bluish field, dull purple row 55"
                                          : field + " field and " + outline + " outline pixels out of place";
}

// Pairs each figure's name and expected text with a lambda that measures it. Building the list
// does not open the picture, as the measuring happens only when a lambda is called.
std::vector<Figure> Figures() {
    // The pixel array is what follows bfOffBits: 30054 - 54 = 30000 bytes. A colour table would
    // sit between the headers and the pixels in entries of 4 bytes: (54 - 14 - 40) / 4 = 0.
    std::vector<Figure> figures{
        {"file length", "30054", [] { return std::to_string(File().size()); }},
        {"pixel array length", "30000",
         [] { return std::to_string(File().size() - static_cast<std::size_t>(Picture().fields.at("bfOffBits"))); }},
        {"colour table entries", "0",
         [] { return std::to_string((Picture().fields.at("bfOffBits") - 14 - Picture().fields.at("biSize")) / 4); }},
        {"stored row length", "300", [] { return std::to_string(Picture().row_length); }},
        {"bfType", "BM",
         [] {
             return std::string{static_cast<char>(File().at(0)), static_cast<char>(File().at(1))};
         }},
    };
    const std::vector<std::pair<const char*, const char*>> header{
        {"bfSize", "30054"},      {"bfReserved1", "0"},   {"bfReserved2", "0"},     {"bfOffBits", "54"},
        {"biSize", "40"},         {"biWidth", "100"},     {"biHeight", "100"},      {"biPlanes", "1"},
        {"biBitCount", "24"},     {"biCompression", "0"}, {"biSizeImage", "30000"}, {"biXPelsPerMeter", "0"},
        {"biYPelsPerMeter", "0"}, {"biClrUsed", "0"},     {"biClrImportant", "0"},
    };
    // The init-capture copies the pointer to the literal, so the lambda does not depend on the
    // loop's variables.
    for (const auto& [name, value] : header) figures.push_back({name, value, [name = name] { return Field(name); }});
    // The first three counts share out the whole picture: 7075 + 663 + 2262 = 10000 pixels.
    const std::vector<Figure> content{
        {"starry field pixels", "7075", [] { return Count(InField); }},
        {"frame pixels", "663", [] { return Count(InFrame); }},
        {"photograph pixels", "2262", [] { return Count(InPhotograph); }},
        {"field navy pixels", "3670",
         [] { return Count([](int x, int y) { return InField(x, y) && IsNavy(Picture().At(x, y)); }); }},
        {"commonest navy colours", "#080052 #080452 #08004A #100452 #000052 #100852", CommonestNavy},
        {"dots", "500", [] { return std::to_string(Dots().size()); }},
        {"dot sizes", "1 to 7, most of 1 to 4", DotSizes},
        {"dot spacing", "2 to 5", SpacingRange},
        {"dot spacing average", "3.2", SpacingAverage},
        {"dot core median by brightness", "#B5A6BD", DotCoreMedianByBrightness},
        {"dot core median by channel", "#B5A6BD", DotCoreMedianByChannel},
        {"dimmest dot core", "#5A498C", DimmestDotCore},
        {"brightest dot core", "#FFF3FF", BrightestDotCore},
        {"navy pixels beside a dot", "0", NavyBesideDots},
        {"field average", "#312564", [] { return Mean(InField); }},
        {"outline row 55 average", "#3C2949", [] { return Mean([](int x, int y) { return y == 55 && x >= 35; }); }},
        {"outline column 35 average", "#362237", [] { return Mean([](int x, int y) { return x == 35 && y >= 55; }); }},
        {"row 56 at x 37", "#A57D4A", [] { return Picture().At(37, 56).Hex(); }},
        {"row 56 at x 99", "#E7D363", [] { return Picture().At(99, 56).Hex(); }},
        {"frame brightest pixel", "(99, 56)", FrameBrightest},
        {"row 56 brightening", "brighter to the right", Row56Brightening},
        {"top band darkest row", "row 60", DarkestBandRow},
        {"photograph brightest channel", "at most 0x8C", PhotographCeiling},
        {"sky pixels", "1974", [] { return Count(IsSky); }},
        {"hill pixels", "288", [] { return Count(IsHill); }},
        {"sky average", "#445875", [] { return Mean(IsSky); }},
        {"sky row 61 average", "#364F69",
         [] { return Mean([](int x, int y) { return InPhotograph(x, y) && y == 61; }); }},
        {"sky row 80 average", "#4D5D77",
         [] { return Mean([](int x, int y) { return InPhotograph(x, y) && y == 80; }); }},
        {"paler clouds", "present", PalerClouds},
        {"hill average", "#23382C", [] { return Mean(IsHill); }},
        {"hill crest x 42 to 54", "rows 87 to 88", [] { return CrestRows(42, 54); }},
        {"hill crest x 55 to 62", "rows 89 to 90", [] { return CrestRows(55, 62); }},
        {"hill crest x 63 to 72", "rows 92 to 94", [] { return CrestRows(63, 72); }},
        {"hill crest x 73 to 78", "drops to row 99", CrestDrop},
        {"hill columns", "42 to 78",
         [] {
             // With no hill at all these starting values would give "100 to 0", which cannot
             // match.
             int left = 100, right = 0;
             for (int x = 42; x < 100; ++x) {
                 if (CrestRow(x) < 100) std::tie(left, right) = std::pair{std::min(left, x), std::max(right, x)};
             }
             return std::to_string(left) + " to " + std::to_string(right);
         }},
        {"pale speck", "near (63, 91), on the crest", PaleSpeck},
        {"distinct colours", "1444", [] { return std::to_string(Commonest(Everywhere).size()); }},
        {"colours off the 5-6-5 grid", "0", OffGrid},
        {"eight commonest colours",
         "#080052 372, #080452 241, #08004A 240, #4A5D7B 239, #425573 198, #100452 183, #395173 183, #000052 180",
         [] { return CommonestColours(8); }},
        {"ninth commonest colour", "below 180",
         [] { return Commonest(Everywhere).at(8).second < 180 ? "below 180" : "not below 180"; }},
        {"regions of the eight commonest", "field field field sky sky field sky field", RegionsOfCommonest},
        {"first stored row", "field 0-34, outline 35, band 36-41, hill 42-78, sky 79-99", FirstStoredRow},
        {"last stored row", "field 0-99", LastStoredRow},
        {"window rows 0 to 55", "bluish field, dull purple row 55", WindowRows},
    };
    figures.insert(figures.end(), content.begin(), content.end());
    const std::vector<std::string> columns{"#5A4027", "#BC9C62", "#BA9C45", "#A98C2F", "#927729", "#6B5C2B"};
    for (int column = 36; column <= 41; ++column) {
        // The column averages start at y = 61 and the row averages below at x = 42, so the corner
        // where the two bands meet belongs to neither.
        figures.push_back({"left band column " + std::to_string(column) + " average",
                           columns[static_cast<std::size_t>(column - 36)],
                           [column] { return Mean([column](int x, int y) { return x == column && y >= 61; }); }});
    }
    const std::vector<std::string> rows{"#CBAB45", "#C9AD45", "#B49B32", "#A28123", "#86692B"};
    for (int row = 56; row <= 60; ++row) {
        figures.push_back({"top band row " + std::to_string(row) + " average", rows[static_cast<std::size_t>(row - 56)],
                           [row] { return Mean([row](int x, int y) { return y == row && x >= 42; }); }});
    }
    return figures;
}

// One test a figure, named for it.
class BackgroundFigure : public ::testing::TestWithParam<Figure> {};

TEST_P(BackgroundFigure, Holds) { ExpectFigure(GetParam()); }

// GoogleTest needs distinct test names within a suite, so every figure's name has to lead to a
// different one.
INSTANTIATE_TEST_SUITE_P(Picture, BackgroundFigure, ::testing::ValuesIn(Figures()), TestNameOf);

}  // namespace
}  // namespace korvale::picture_test

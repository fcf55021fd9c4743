// The committed window icon, decoded by this directory's own reader and
// measured figure by figure against the values in Figures() below: one
// 32 x 32, 4-bit image in the 16 standard colours in a 766-byte file, no
// mask bit set; a black border round a navy field, a white star on rows 6
// to 18 with rays along row 12 and column 15, its halo, six distant stars,
// the ground on rows 26 to 30, and how many pixels each colour has.
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "tests/pictures/figure_table.h"
#include "tests/pictures/ico_decoder.h"
#include "tests/pictures/picture_file.h"

namespace korvale::picture_test {
namespace {

// Read on the first call and kept, so all figures measured in one process share a single read.
const std::vector<std::uint8_t>& File() {
    static const std::vector<std::uint8_t> file = ReadPictureFile("star.ico");
    return file;
}

// Decoding waits until a figure is first measured. Figures() runs while tests are being registered
// and only stores callables, so a file that does not decode fails the tests that measure it and
// not their registration.
const Icon& Decoded() {
    static const Icon icon = DecodeIco(File());
    return icon;
}

// The standard palette's names, by the colour an entry holds.
std::string NameOf(int index) {
    static const std::map<std::string, std::string> names{
        {"#000000", "black"}, {"#800000", "dark red"}, {"#008000", "dark green"}, {"#808000", "olive"},
        {"#000080", "navy"},  {"#800080", "purple"},   {"#008080", "teal"},       {"#C0C0C0", "silver"},
        {"#808080", "grey"},  {"#FF0000", "red"},      {"#00FF00", "green"},      {"#FFFF00", "yellow"},
        {"#0000FF", "blue"},  {"#FF00FF", "magenta"},  {"#00FFFF", "cyan"},       {"#FFFFFF", "white"},
    };
    // A colour outside the table comes back as #RRGGBB, so a mismatch shows what was found.
    // Looking up by colour and not by index keeps the names right if the palette's order changes.
    const auto found = names.find(Decoded().palette.at(static_cast<std::size_t>(index)).Hex());
    return found == names.end() ? Decoded().palette.at(static_cast<std::size_t>(index)).Hex() : found->second;
}

std::string ColourAt(int x, int y) { return NameOf(Decoded().At(x, y)); }

// A line of pixels as runs of one colour: "grey 2-3, silver 4-8, ...".
std::string Runs(int from, int to, const std::function<std::string(int)>& colour_at) {
    // Both from and to are included. For silver on 4 to 8, start is 4, end grows to 8 and the next
    // run starts at 9; a run of one pixel is written without a range, as in "black 0".
    std::string text;
    for (int start = from; start <= to;) {
        int end = start;
        while (end < to && colour_at(end + 1) == colour_at(start)) ++end;
        text += (text.empty() ? "" : ", ") + colour_at(start) + " " + std::to_string(start);
        if (end > start) text += "-" + std::to_string(end);
        start = end + 1;
    }
    return text;
}

// Written out in full, so one comparison covers the colour of all 32 pixels and a failure shows
// where they differ.
std::string Row(int y) {
    return Runs(0, 31, [y](int x) { return ColourAt(x, y); });
}
std::string Column(int x) {
    return Runs(0, 31, [x](int y) { return ColourAt(x, y); });
}

// The rays cross at (15, 12). They stop short of the border, and the vertical one ends on row 25,
// just above the ground. The field and halo measures leave these pixels out, since the rays have
// figures of their own.
bool OnRay(int x, int y) { return (y == 12 && x >= 2 && x <= 28) || (x == 15 && y >= 1 && y <= 25); }

std::string Border() {
    bool black = true;
    // Walks the four edges at once; the corners are looked at twice, which changes nothing.
    for (int i = 0; i < 32; ++i) {
        for (const auto& [x, y] : {std::pair{i, 0}, std::pair{i, 31}, std::pair{0, i}, std::pair{31, i}})
            black = black && ColourAt(x, y) == "black";
    }
    return black ? "black" : "not all black";
}

// The halo: what is blue, cyan or black around the crossing, off the rays.
std::string Halo() {
    // The extents start inside out so that the first pixel found sets all four. With no halo at
    // all they would still pass the test for being within, but the text would then name no colours
    // and so differ from the expected one.
    int left = 31, right = 0, top = 31, bottom = 0;
    std::map<std::string, int> colours;
    // Rows 1 to 25 and columns 1 to 30 are what lies inside the border and above the ground.
    for (int y = 1; y <= 25; ++y) {
        for (int x = 1; x <= 30; ++x) {
            const std::string c = ColourAt(x, y);
            if (OnRay(x, y) || (c != "blue" && c != "cyan" && c != "black")) continue;
            ++colours[c];
            std::tie(left, right, top, bottom) =
                std::tuple{std::min(left, x), std::max(right, x), std::min(top, y), std::max(bottom, y)};
        }
    }
    const bool within = left >= 6 && right <= 24 && top >= 3 && bottom <= 21;
    std::string text;
    // The map is ordered by name, so the colours come out alphabetically wherever they were met
    // first.
    for (const auto& [colour, count] : colours) text += colour + ", ";
    return text + (within ? "within columns 6-24, rows 3-21" : "reaching beyond columns 6-24, rows 3-21");
}

// Averages the positions of the same pixels that Halo selects, so the two conditions must be kept
// alike. The result is rounded to a whole pixel and expected to be where the rays cross.
std::string HaloCentre() {
    double x_sum = 0, y_sum = 0, n = 0;
    for (int y = 1; y <= 25; ++y) {
        for (int x = 1; x <= 30; ++x) {
            const std::string c = ColourAt(x, y);
            if (OnRay(x, y) || (c != "blue" && c != "cyan" && c != "black")) continue;
            x_sum += x;
            y_sum += y;
            n += 1;
        }
    }
    // Without this an empty halo would divide zero by zero.
    if (n == 0) return "no halo";
    return "(" + std::to_string(static_cast<int>(std::lround(x_sum / n))) + ", " +
           std::to_string(static_cast<int>(std::lround(y_sum / n))) + ")";
}

// Silver pixels of the navy square away from the star and its halo.
std::string DistantStars() {
    // The scan goes row by row, so stars are listed by y and then by x: (25, 5) comes before (4,
    // 18). The expected text relies on that order.
    std::string text;
    for (int y = 1; y <= 25; ++y) {
        for (int x = 1; x <= 30; ++x) {
            const bool near_star = x >= 6 && x <= 24 && y >= 3 && y <= 21;
            if (ColourAt(x, y) != "silver" || OnRay(x, y) || near_star) continue;
            text += (text.empty() ? "(" : " (") + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
    }
    return text;
}

// Looks at the part of the sky that Halo's limits and the rays leave over. Silver is let through
// because DistantStars pins down each silver pixel there; any other colour is counted, and the
// count is the failure text.
std::string NavyField() {
    int other = 0;
    for (int y = 1; y <= 25; ++y) {
        for (int x = 1; x <= 30; ++x) {
            const bool near_star = x >= 6 && x <= 24 && y >= 3 && y <= 21;
            const std::string c = ColourAt(x, y);
            if (!OnRay(x, y) && !near_star && c != "navy" && c != "silver") ++other;
        }
    }
    return other == 0 ? "navy" : std::to_string(other) + " pixels not navy";
}

// Returns the shared row itself and not just a yes, so the figure checks both that the four rows
// agree and what they contain.
std::string GroundRows27To30() {
    const std::string first = Row(27);
    for (int y = 28; y <= 30; ++y) {
        if (Row(y) != first) return "rows differ";
    }
    return first;
}

// Covers the whole picture, border and ground included, so a stray white pixel anywhere changes
// the count or the extents.
std::string WhitePixels() {
    int count = 0, left = 31, right = 0, top = 31, bottom = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (ColourAt(x, y) != "white") continue;
            ++count;
            std::tie(left, right, top, bottom) =
                std::tuple{std::min(left, x), std::max(right, x), std::min(top, y), std::max(bottom, y)};
        }
    }
    return std::to_string(count) + " in rows " + std::to_string(top) + "-" + std::to_string(bottom) + ", columns " +
           std::to_string(left) + "-" + std::to_string(right);
}

std::string ColourCounts() {
    std::map<std::string, int> counts;
    for (int index : Decoded().indices) ++counts[NameOf(index)];
    std::vector<std::pair<std::string, int>> ranked(counts.begin(), counts.end());
    // The pairs arrive sorted by name and the sort is stable, so colours with equal counts stay
    // alphabetical and the text does not vary. The expected counts add up to 32 * 32 = 1024.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::string text;
    for (const auto& [name, count] : ranked) text += (text.empty() ? "" : ", ") + name + " " + std::to_string(count);
    return text;
}

std::string Palette() {
    std::string text;
    for (const Colour& c : Decoded().palette) text += (text.empty() ? "" : " ") + c.Hex();
    return text;
}

std::vector<Figure> Figures() {
    std::vector<Figure> figures;
    // Each name serves both as the figure's name and as the key into Icon::fields, so it must
    // match the decoder's spelling; at() throws on one that is missing. The values hang together:
    // the offset 22 is 6 + 16, and 744 is 40 for the header, 64 for the palette, 512 for the
    // colours and 128 for the mask.
    const std::vector<std::pair<const char*, const char*>> header{
        {"idReserved", "0"},    {"idType", "1"},         {"idCount", "1"},         {"bWidth", "32"},
        {"bHeight", "32"},      {"bColorCount", "16"},   {"bReserved", "0"},       {"wPlanes", "0"},
        {"wBitCount", "0"},     {"dwBytesInRes", "744"}, {"dwImageOffset", "22"},  {"biSize", "40"},
        {"biWidth", "32"},      {"biHeight", "64"},      {"biPlanes", "1"},        {"biBitCount", "4"},
        {"biCompression", "0"}, {"biSizeImage", "640"},  {"biXPelsPerMeter", "0"}, {"biYPelsPerMeter", "0"},
        {"biClrUsed", "0"},     {"biClrImportant", "0"},
    };
    for (const auto& [name, value] : header) {
        // The capture copies a pointer to a string literal, so the callable stays valid after
        // header is gone.
        figures.push_back({name, value, [name = name] { return std::to_string(Decoded().fields.at(name)); }});
    }
    const std::vector<Figure> content{
        {"file length", "766", [] { return std::to_string(File().size()); }},
        {"image ends the file", "766", [] { return std::to_string(Decoded().fields.at("image end")); }},
        {"colour table",
         "#000000 #800000 #008000 #808000 #000080 #800080 #008080 #C0C0C0 #808080 #FF0000 #00FF00 #FFFF00 #0000FF "
         "#FF00FF #00FFFF #FFFFFF",
         Palette},
        {"colour table reserved bytes", "0",
         [] {
             // The bytes are never negative, so a maximum of 0 means that all of them are 0. The
             // palette has at least one entry once decoding has succeeded, so there is an element
             // to dereference.
             return std::to_string(
                 *std::max_element(Decoded().palette_reserved.begin(), Decoded().palette_reserved.end()));
         }},
        {"mask bits set", "0",
         [] { return std::to_string(std::count(Decoded().mask.begin(), Decoded().mask.end(), 1)); }},
        {"size", "32x32", [] { return std::to_string(Decoded().width) + "x" + std::to_string(Decoded().height); }},
        {"border", "black", Border},
        {"navy field around the star", "navy", NavyField},
        {"horizontal ray on row 12",
         "black 0, navy 1, grey 2-3, silver 4-8, cyan 9, white 10-21, cyan 22, silver 23-26, grey 27-28, navy 29-30, "
         "black 31",
         [] { return Row(12); }},
        {"vertical ray on column 15",
         "black 0, grey 1-2, silver 3-4, cyan 5, white 6-18, cyan 19, silver 20-23, grey 24-25, blue 26, navy 27-30, "
         "black 31",
         [] { return Column(15); }},
        {"halo", "black, blue, cyan, within columns 6-24, rows 3-21", Halo},
        {"halo centre", "(15, 12)", HaloCentre},
        {"distant stars", "(4, 5) (25, 5) (26, 17) (4, 18) (8, 23) (20, 23)", DistantStars},
        {"ground row 26", "black 0, teal 1-14, blue 15, teal 16-30, black 31", [] { return Row(26); }},
        {"ground rows 27 to 30", "black 0, blue 1-14, navy 15, blue 16-30, black 31", GroundRows27To30},
        {"white pixels", "32 in rows 6-18, columns 10-21", WhitePixels},
        {"colour counts", "navy 527, black 194, blue 181, white 32, teal 29, cyan 28, silver 25, grey 8", ColourCounts},
    };
    figures.insert(figures.end(), content.begin(), content.end());
    return figures;
}

// One test a figure, named for it.
class IconFigure : public ::testing::TestWithParam<Figure> {};

TEST_P(IconFigure, Holds) { ExpectFigure(GetParam()); }

// TestNameOf turns "ground row 26" into ground_row_26. GoogleTest needs distinct names within a
// suite, so two figures must differ in more than punctuation or spaces.
INSTANTIATE_TEST_SUITE_P(Icon, IconFigure, ::testing::ValuesIn(Figures()), TestNameOf);

}  // namespace
}  // namespace korvale::picture_test

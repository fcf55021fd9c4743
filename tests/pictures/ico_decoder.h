#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tests/pictures/colour.h"

namespace korvale::picture_test {

// An icon file's first image as a reader of the published format sees it.
struct Icon {
    std::map<std::string, std::int64_t> fields;  // directory, first entry and image header fields, by name
    std::vector<Colour> palette;
    std::vector<int> palette_reserved;  // each entry's fourth byte
    int width = 0;
    int height = 0;            // the icon's own: half the image header's
    std::vector<int> indices;  // as displayed: top row first, left to right
    std::vector<int> mask;     // one 0 or 1 a pixel, as displayed

    int At(int x, int y) const { return indices.at(static_cast<std::size_t>(y * width + x)); }
};

// Decodes the first image of an icon file, if it is a 4-bit one; throws on
// anything else and on any length that the file or the image does not hold.
Icon DecodeIco(const std::vector<std::uint8_t>& file);

}  // namespace korvale::picture_test

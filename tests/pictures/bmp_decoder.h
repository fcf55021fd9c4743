#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tests/pictures/colour.h"

namespace korvale::picture_test {

// A bitmap file as a reader of the published format sees it.
struct Bitmap {
    std::map<std::string, std::int64_t> fields;  // every header field, by its name
    int width = 0;
    int height = 0;              // rows, whatever the sign of biHeight
    std::size_t row_length = 0;  // bytes a stored row takes, padding included
    std::vector<Colour> pixels;  // as displayed: top row first, left to right

    const Colour& At(int x, int y) const { return pixels.at(static_cast<std::size_t>(y * width + x)); }
};

// Decodes an uncompressed 24-bit bitmap file; throws on anything else and on
// any length that the file does not hold.
Bitmap DecodeBmp(const std::vector<std::uint8_t>& file);

}  // namespace korvale::picture_test

/*
 * Reads picture files and turns their bytes into top-down pixel grids without any GDI decoding, so
 * the grids can check what the decoders and the window produce. Both readers take sizes and
 * offsets from the headers, check that the pixel data fits the file, then walk the stored rows
 * from last to first.
 */
#include "tests/win32/pictures.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tools/file_bytes.h"

namespace korvale::test {
namespace {

// Copies with memcpy because header fields such as the one at 18 need not be aligned for their
// type. A field that runs past the end reads as 0.
template <class T>
T Field(const std::vector<std::uint8_t>& file, std::size_t offset) {
    T value{};
    if (offset + sizeof(T) <= file.size()) std::memcpy(&value, file.data() + offset, sizeof(T));
    return value;
}

}  // namespace

// The tests run with resources/ as their working directory.
std::vector<std::uint8_t> ReadResource(const std::string& name) { return tools::ReadFileBytes(name); }

PixelGrid BackgroundPixels(const std::vector<std::uint8_t>& bmp) {
    const auto width = Field<std::int32_t>(bmp, 18);
    const auto height = Field<std::int32_t>(bmp, 22);
    const auto pixels = Field<std::uint32_t>(bmp, 10);
    EXPECT_EQ(Field<std::uint16_t>(bmp, 28), 24);
    // Rows are padded to four bytes in the format; no padding is counted here, which holds for
    // widths such as 100, whose rows are 300 bytes.
    const std::size_t row_length = static_cast<std::size_t>(width) * 3;
    EXPECT_EQ(bmp.size(), pixels + row_length * static_cast<std::size_t>(height));
    // EXPECT_EQ records a failure but does not return, so this keeps the loop inside the file.
    if (bmp.size() != pixels + row_length * static_cast<std::size_t>(height)) return {};

    PixelGrid grid{width, height, {}};
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = bmp.data() + pixels + static_cast<std::size_t>(height - 1 - y) * row_length;
        for (int x = 0; x < width; ++x) grid.pixels.push_back(RGB(row[3 * x + 2], row[3 * x + 1], row[3 * x]));
    }
    return grid;
}

PixelGrid IconPixels(const std::vector<std::uint8_t>& ico) {
    const auto image = Field<std::uint32_t>(ico, 18);
    const auto width = Field<std::int32_t>(ico, image + 4);
    const int height = Field<std::int32_t>(ico, image + 8) / 2;  // the colour image above its mask
    EXPECT_EQ(Field<std::uint16_t>(ico, image + 14), 4);
    const std::size_t palette = image + 40;
    const std::size_t colours = palette + 16 * 4;
    // Two pixels share a byte: a width of 32 gives 16 bytes, already a multiple of four.
    const std::size_t row_length = static_cast<std::size_t>(width) / 2;
    EXPECT_LE(colours + row_length * static_cast<std::size_t>(height), ico.size());
    if (colours + row_length * static_cast<std::size_t>(height) > ico.size()) return {};

    PixelGrid grid{width, height, {}};
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = ico.data() + colours + static_cast<std::size_t>(height - 1 - y) * row_length;
        for (int x = 0; x < width; ++x) {
            // The left pixel of each pair is the high half: a byte 0x3A gives index 3, then 10.
            const int index = x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2] & 0x0F;
            const std::uint8_t* entry = ico.data() + palette + 4 * index;
            grid.pixels.push_back(RGB(entry[2], entry[1], entry[0]));
        }
    }
    return grid;
}

}  // namespace korvale::test

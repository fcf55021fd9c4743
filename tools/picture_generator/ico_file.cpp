#include "ico_file.h"

#include "byte_writer.h"
#include "standard_palette.h"

namespace korvale::pictures {
namespace {

constexpr std::uint32_t kDirectorySize = 6 + 16;
constexpr std::uint32_t kColourRowSize = kIconSize / 2;  // two pixels a byte
constexpr std::uint32_t kMaskRowSize = kIconSize / 8;    // one bit a pixel, rows of 4 bytes
constexpr std::uint32_t kColourImageSize = kColourRowSize * kIconSize;
constexpr std::uint32_t kMaskSize = kMaskRowSize * kIconSize;

void InfoHeader(ByteWriter& out) {
    out.U32(40);
    out.I32(kIconSize);
    out.I32(2 * kIconSize);  // the colour image and the mask together
    out.U16(1);
    out.U16(4);
    out.U32(0);  // BI_RGB
    out.U32(kColourImageSize + kMaskSize);
    out.I32(0);
    out.I32(0);
    out.U32(0);  // the full 16-entry table
    out.U32(0);
}

void ColourTable(ByteWriter& out) {
    for (const Rgb& colour : kStandardPalette) {
        out.U8(colour.b);
        out.U8(colour.g);
        out.U8(colour.r);
        out.U8(0);
    }
}

void ColourImage(ByteWriter& out, const IconPixels& icon) {
    for (int y = kIconSize - 1; y >= 0; --y) {
        const auto& row = icon[static_cast<std::size_t>(y)];
        for (std::size_t x = 0; x < kIconSize; x += 2) out.U8(static_cast<std::uint32_t>(row[x] << 4 | row[x + 1]));
    }
}

// Every mask bit is 0: the icon has no transparent pixel, its border included.
void Mask(ByteWriter& out) {
    for (std::uint32_t i = 0; i < kMaskSize; ++i) out.U8(0);
}

}  // namespace

std::vector<std::uint8_t> EncodeIconImage(const IconPixels& icon) {
    ByteWriter out;
    InfoHeader(out);
    ColourTable(out);
    ColourImage(out, icon);
    Mask(out);
    return out.Bytes();
}

std::vector<std::uint8_t> EncodeIco(const IconPixels& icon) {
    ByteWriter out;
    out.U16(0);
    out.U16(1);  // an icon
    out.U16(1);  // one image
    out.U8(kIconSize);
    out.U8(kIconSize);
    out.U8(16);
    out.U8(0);
    out.U16(0);  // planes and bit count are left 0 here; the image header holds them
    out.U16(0);
    out.U32(static_cast<std::uint32_t>(kIconImageSize));
    out.U32(kDirectorySize);
    std::vector<std::uint8_t> file = out.Bytes();
    const std::vector<std::uint8_t> image = EncodeIconImage(icon);
    file.insert(file.end(), image.begin(), image.end());
    return file;
}

}  // namespace korvale::pictures

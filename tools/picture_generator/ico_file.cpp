#include "tools/picture_generator/ico_file.h"

#include "runtime/byte_sink.h"
#include "tools/picture_generator/standard_palette.h"

namespace korvale::pictures {
namespace {

constexpr std::uint32_t kDirectorySize = 6 + 16;
constexpr std::uint32_t kColourRowSize = kIconSize / 2;  // two pixels a byte
constexpr std::uint32_t kMaskRowSize = kIconSize / 8;    // one bit a pixel, rows of 4 bytes
constexpr std::uint32_t kColourImageSize = kColourRowSize * kIconSize;
constexpr std::uint32_t kMaskSize = kMaskRowSize * kIconSize;

void InfoHeader(rt::ByteSink& out) {
    out.Number<std::uint32_t>(40);
    out.Number<std::int32_t>(kIconSize);
    out.Number<std::int32_t>(2 * kIconSize);  // the colour image and the mask together
    out.Number<std::uint16_t>(1);
    out.Number<std::uint16_t>(4);
    out.Number<std::uint32_t>(0);  // BI_RGB
    out.Number<std::uint32_t>(kColourImageSize + kMaskSize);
    out.Number<std::int32_t>(0);
    out.Number<std::int32_t>(0);
    out.Number<std::uint32_t>(0);  // the full 16-entry table
    out.Number<std::uint32_t>(0);
}

void ColourTable(rt::ByteSink& out) {
    for (const Rgb& colour : kStandardPalette) {
        out.Byte(colour.b);
        out.Byte(colour.g);
        out.Byte(colour.r);
        out.Byte(0);
    }
}

void ColourImage(rt::ByteSink& out, const IconPixels& icon) {
    for (int y = kIconSize - 1; y >= 0; --y) {
        const auto& row = icon[static_cast<std::size_t>(y)];
        for (std::size_t x = 0; x < kIconSize; x += 2) out.Byte(static_cast<std::uint8_t>(row[x] << 4 | row[x + 1]));
    }
}

// Every mask bit is 0: the icon has no transparent pixel, its border included.
void Mask(rt::ByteSink& out) {
    for (std::uint32_t i = 0; i < kMaskSize; ++i) out.Byte(0);
}

}  // namespace

std::vector<std::uint8_t> EncodeIconImage(const IconPixels& icon) {
    rt::ByteSink out;
    InfoHeader(out);
    ColourTable(out);
    ColourImage(out, icon);
    Mask(out);
    return out.bytes();
}

std::vector<std::uint8_t> EncodeIco(const IconPixels& icon) {
    rt::ByteSink out;
    out.Number<std::uint16_t>(0);
    out.Number<std::uint16_t>(1);  // an icon
    out.Number<std::uint16_t>(1);  // one image
    out.Byte(kIconSize);
    out.Byte(kIconSize);
    out.Byte(16);
    out.Byte(0);
    out.Number<std::uint16_t>(0);  // planes and bit count are left 0 here; the image header holds them
    out.Number<std::uint16_t>(0);
    out.Number<std::uint32_t>(static_cast<std::uint32_t>(kIconImageSize));
    out.Number<std::uint32_t>(kDirectorySize);
    std::vector<std::uint8_t> file = out.bytes();
    const std::vector<std::uint8_t> image = EncodeIconImage(icon);
    file.insert(file.end(), image.begin(), image.end());
    return file;
}

}  // namespace korvale::pictures

/*
 * Writes the two headers and then the pixels into one byte sink, with sizes and offsets computed
 * from the picture size. The headers must come first, since the pixel offset they record is their
 * own combined length.
 */
#include "tools/picture_generator/bmp_file.h"

#include "runtime/byte_sink.h"

namespace korvale::pictures {
namespace {

constexpr std::uint32_t kHeadersSize = 14 + 40;
constexpr std::uint32_t kRowSize = kPictureSize * 3;  // a multiple of 4: no row padding
constexpr std::uint32_t kPixelArraySize = kRowSize * kPictureSize;

void FileHeader(rt::ByteSink& out) {
    out.Byte('B');
    out.Byte('M');
    // The whole file: 54 bytes of headers and 30000 of pixels make 30054.
    out.Number<std::uint32_t>(kHeadersSize + kPixelArraySize);
    out.Number<std::uint16_t>(0);
    out.Number<std::uint16_t>(0);
    out.Number<std::uint32_t>(kHeadersSize);
}

void InfoHeader(rt::ByteSink& out) {
    out.Number<std::uint32_t>(40);
    out.Number<std::int32_t>(kPictureSize);
    out.Number<std::int32_t>(kPictureSize);  // positive: bottom-up
    out.Number<std::uint16_t>(1);
    out.Number<std::uint16_t>(24);
    out.Number<std::uint32_t>(0);  // BI_RGB
    out.Number<std::uint32_t>(kPixelArraySize);
    out.Number<std::int32_t>(0);  // no resolution recorded
    out.Number<std::int32_t>(0);
    // Zero colours used and zero important ones, as there is no colour table.
    out.Number<std::uint32_t>(0);
    out.Number<std::uint32_t>(0);
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp(const Canvas& canvas) {
    rt::ByteSink out;
    FileHeader(out);
    InfoHeader(out);
    // The height is stored as positive, so the bottom row goes first; counting upward would show
    // the picture upside down.
    for (int y = kPictureSize - 1; y >= 0; --y) {
        for (int x = 0; x < kPictureSize; ++x) {
            const Rgb& pixel = canvas.at(x, y);
            out.Byte(pixel.b);
            out.Byte(pixel.g);
            out.Byte(pixel.r);
        }
    }
    return out.bytes();
}

}  // namespace korvale::pictures

#include "bmp_file.h"

#include "byte_writer.h"

namespace korvale::pictures {
namespace {

constexpr std::uint32_t kHeadersSize = 14 + 40;
constexpr std::uint32_t kRowSize = kPictureSize * 3;  // a multiple of 4: no row padding
constexpr std::uint32_t kPixelArraySize = kRowSize * kPictureSize;

void FileHeader(ByteWriter& out) {
    out.U8('B');
    out.U8('M');
    out.U32(kHeadersSize + kPixelArraySize);
    out.U16(0);
    out.U16(0);
    out.U32(kHeadersSize);
}

void InfoHeader(ByteWriter& out) {
    out.U32(40);
    out.I32(kPictureSize);
    out.I32(kPictureSize);  // positive: bottom-up
    out.U16(1);
    out.U16(24);
    out.U32(0);  // BI_RGB
    out.U32(kPixelArraySize);
    out.I32(0);  // no resolution recorded
    out.I32(0);
    out.U32(0);
    out.U32(0);
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp(const Canvas& canvas) {
    ByteWriter out;
    FileHeader(out);
    InfoHeader(out);
    for (int y = kPictureSize - 1; y >= 0; --y) {
        for (int x = 0; x < kPictureSize; ++x) {
            const Rgb& pixel = canvas.at(x, y);
            out.U8(pixel.b);
            out.U8(pixel.g);
            out.U8(pixel.r);
        }
    }
    return out.Bytes();
}

}  // namespace korvale::pictures

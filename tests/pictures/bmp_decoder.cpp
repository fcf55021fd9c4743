/*
 * Turns the bytes of a bitmap file into a Bitmap: the headers are read into a map by name,
 * checked, and then used to locate and unpack the pixel rows. The order matters, because the size
 * and offset arithmetic relies on fields that CheckSupported has accepted. Bytes are fetched
 * through ByteReader, so a file that is too short throws.
 */
#include "tests/pictures/bmp_decoder.h"

#include <cstdlib>
#include <stdexcept>

#include "tests/pictures/byte_reader.h"

namespace korvale::picture_test {
namespace {

constexpr std::size_t kFileHeaderLength = 14;
constexpr std::size_t kInfoHeaderLength = 40;

void ReadHeaders(const ByteReader& in, Bitmap& bitmap) {
    // One check for all 54 bytes up front, so a truncated header is reported as such and not at
    // whichever field happens to fall outside.
    in.Need(0, kFileHeaderLength + kInfoHeaderLength);
    auto& f = bitmap.fields;
    f["bfType"] = in.U16(0);
    f["bfSize"] = in.U32(2);
    f["bfReserved1"] = in.U16(6);
    f["bfReserved2"] = in.U16(8);
    f["bfOffBits"] = in.U32(10);
    f["biSize"] = in.U32(14);
    f["biWidth"] = in.I32(18);
    f["biHeight"] = in.I32(22);
    f["biPlanes"] = in.U16(26);
    f["biBitCount"] = in.U16(28);
    f["biCompression"] = in.U32(30);
    f["biSizeImage"] = in.U32(34);
    f["biXPelsPerMeter"] = in.I32(38);
    f["biYPelsPerMeter"] = in.I32(42);
    f["biClrUsed"] = in.U32(46);
    f["biClrImportant"] = in.U32(50);
}

void CheckSupported(const Bitmap& bitmap) {
    const auto& f = bitmap.fields;
    if (f.at("bfType") != 0x4D42) throw std::runtime_error("not a bitmap file: no \"BM\"");
    if (f.at("biSize") < static_cast<std::int64_t>(kInfoHeaderLength))
        throw std::runtime_error("info header shorter than 40 bytes");
    if (f.at("biBitCount") != 24 || f.at("biCompression") != 0)
        throw std::runtime_error("only uncompressed 24-bit bitmaps are read");
    // A negative biHeight passes, since its sign only tells the order of the rows.
    if (f.at("biWidth") <= 0 || f.at("biHeight") == 0) throw std::runtime_error("bitmap without pixels");
}

}  // namespace

Bitmap DecodeBmp(const std::vector<std::uint8_t>& file) {
    const ByteReader in(file);
    Bitmap bitmap;
    ReadHeaders(in, bitmap);
    CheckSupported(bitmap);
    bitmap.width = static_cast<int>(bitmap.fields.at("biWidth"));
    bitmap.height = static_cast<int>(std::llabs(bitmap.fields.at("biHeight")));
    // Three bytes a pixel, rounded up to a multiple of 4: a width of 5 gives (15 + 3) / 4 * 4 =
    // 16, one byte of it padding.
    bitmap.row_length = (static_cast<std::size_t>(bitmap.width) * 3 + 3) / 4 * 4;
    const auto start = static_cast<std::size_t>(bitmap.fields.at("bfOffBits"));
    // Comes before the resize, so that a header promising more rows than the file holds throws
    // before room is made for them.
    in.Need(start, bitmap.row_length * static_cast<std::size_t>(bitmap.height));
    const bool bottom_up = bitmap.fields.at("biHeight") > 0;
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width * bitmap.height));
    for (int stored = 0; stored < bitmap.height; ++stored) {
        // With a height of 4 stored bottom-up, stored row 0 is displayed row 3.
        const int y = bottom_up ? bitmap.height - 1 - stored : stored;
        for (int x = 0; x < bitmap.width; ++x) {
            const std::size_t at =
                start + static_cast<std::size_t>(stored) * bitmap.row_length + static_cast<std::size_t>(x) * 3;
            // The file stores blue, green, red, hence the offsets running backwards.
            bitmap.pixels[static_cast<std::size_t>(y * bitmap.width + x)] = {
                static_cast<int>(in.U8(at + 2)), static_cast<int>(in.U8(at + 1)), static_cast<int>(in.U8(at))};
        }
    }
    return bitmap;
}

}  // namespace korvale::picture_test

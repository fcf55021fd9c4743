/*
 * Decodes the first image of an icon file into palette indices and mask bits. The parts lie one
 * after another, so each reader returns the offset just past what it read and DecodeIco passes it
 * to the next. The readers share the Icon being filled: width, height and palette must be set
 * before the colour image is read, as its row length and index check depend on them. ByteReader
 * guards the end of the file, and DecodeIco itself guards the end of the image.
 */
#include "tests/pictures/ico_decoder.h"

#include <stdexcept>

#include "tests/pictures/byte_reader.h"

namespace korvale::picture_test {
namespace {

constexpr std::size_t kDirectoryLength = 6;
constexpr std::size_t kEntryLength = 16;
constexpr std::size_t kInfoHeaderLength = 40;

// Reads the first directory entry only, whatever idCount says.
void ReadDirectory(const ByteReader& in, Icon& icon) {
    in.Need(0, kDirectoryLength + kEntryLength);
    auto& f = icon.fields;
    f["idReserved"] = in.U16(0);
    f["idType"] = in.U16(2);
    f["idCount"] = in.U16(4);
    f["bWidth"] = in.U8(6);
    f["bHeight"] = in.U8(7);
    f["bColorCount"] = in.U8(8);
    f["bReserved"] = in.U8(9);
    f["wPlanes"] = in.U16(10);
    f["wBitCount"] = in.U16(12);
    f["dwBytesInRes"] = in.U32(14);
    f["dwImageOffset"] = in.U32(18);
    if (f["idType"] != 1 || f["idCount"] < 1) throw std::runtime_error("not an icon file with an image");
    // All the entries must fit even though one is used: an idCount of 2 needs 6 + 2 * 16 = 38
    // bytes.
    in.Need(kDirectoryLength, kEntryLength * static_cast<std::size_t>(f["idCount"]));
    in.Need(static_cast<std::size_t>(f["dwImageOffset"]), static_cast<std::size_t>(f["dwBytesInRes"]));
}

void ReadImageHeader(const ByteReader& in, std::size_t at, Icon& icon) {
    // ReadDirectory has shown that dwBytesInRes bytes exist from the image's offset; this makes
    // sure that they cover the 40 read here.
    if (icon.fields["dwBytesInRes"] < static_cast<std::int64_t>(kInfoHeaderLength))
        throw std::runtime_error("image shorter than its header");
    auto& f = icon.fields;
    f["biSize"] = in.U32(at);
    f["biWidth"] = in.I32(at + 4);
    f["biHeight"] = in.I32(at + 8);
    f["biPlanes"] = in.U16(at + 12);
    f["biBitCount"] = in.U16(at + 14);
    f["biCompression"] = in.U32(at + 16);
    f["biSizeImage"] = in.U32(at + 20);
    f["biXPelsPerMeter"] = in.I32(at + 24);
    f["biYPelsPerMeter"] = in.I32(at + 28);
    f["biClrUsed"] = in.U32(at + 32);
    f["biClrImportant"] = in.U32(at + 36);
    if (f["biBitCount"] != 4 || f["biCompression"] != 0)
        throw std::runtime_error("only uncompressed 4-bit icons are read");
    // biHeight counts the rows of the colour image and of the mask together, so it has to be even:
    // 64 stands for an icon 32 high.
    if (f["biWidth"] <= 0 || f["biHeight"] <= 0 || f["biHeight"] % 2 != 0)
        throw std::runtime_error("icon image without a colour image and mask");
}

std::size_t ReadPalette(const ByteReader& in, std::size_t at, Icon& icon) {
    // Zero means the full table of a 4-bit image, 16 entries.
    const auto entries = static_cast<std::size_t>(icon.fields["biClrUsed"] == 0 ? 16 : icon.fields["biClrUsed"]);
    for (std::size_t i = 0; i < entries; ++i) {
        const std::size_t entry = at + 4 * i;
        // Entries are stored as blue, green, red and a reserved byte.
        icon.palette.push_back(
            {static_cast<int>(in.U8(entry + 2)), static_cast<int>(in.U8(entry + 1)), static_cast<int>(in.U8(entry))});
        icon.palette_reserved.push_back(static_cast<int>(in.U8(entry + 3)));
    }
    return at + 4 * entries;
}

// Rows of both parts are stored bottom-up, each padded to 4 bytes.
std::size_t ReadColourImage(const ByteReader& in, std::size_t at, Icon& icon) {
    // Four bits a pixel, rounded up to whole 32-bit units: 32 pixels take 16 bytes, 33 take (132 +
    // 31) / 32 * 4 = 20.
    const std::size_t row_length = (static_cast<std::size_t>(icon.width) * 4 + 31) / 32 * 4;
    icon.indices.resize(static_cast<std::size_t>(icon.width * icon.height));
    for (int stored = 0; stored < icon.height; ++stored) {
        for (int x = 0; x < icon.width; ++x) {
            const std::uint32_t byte =
                in.U8(at + static_cast<std::size_t>(stored) * row_length + static_cast<std::size_t>(x / 2));
            // The high half of a byte is the left pixel: 0x7C gives 7, then 12.
            const int index = static_cast<int>(x % 2 == 0 ? byte >> 4 : byte & 0x0F);
            // A table with fewer than 16 entries leaves some indices without a colour; refusing
            // them here lets callers look up any stored index.
            if (static_cast<std::size_t>(index) >= icon.palette.size())
                throw std::runtime_error("pixel beyond the colour table");
            icon.indices[static_cast<std::size_t>((icon.height - 1 - stored) * icon.width + x)] = index;
        }
    }
    return at + row_length * static_cast<std::size_t>(icon.height);
}

std::size_t ReadMask(const ByteReader& in, std::size_t at, Icon& icon) {
    // One bit a pixel, padded likewise: 32 pixels take 4 bytes, 33 take 8.
    const std::size_t row_length = (static_cast<std::size_t>(icon.width) + 31) / 32 * 4;
    icon.mask.resize(static_cast<std::size_t>(icon.width * icon.height));
    for (int stored = 0; stored < icon.height; ++stored) {
        for (int x = 0; x < icon.width; ++x) {
            const std::uint32_t byte =
                in.U8(at + static_cast<std::size_t>(stored) * row_length + static_cast<std::size_t>(x / 8));
            // The highest bit is the leftmost pixel: x = 10 is in byte 1, shifted down by 7 - 2 =
            // 5.
            icon.mask[static_cast<std::size_t>((icon.height - 1 - stored) * icon.width + x)] =
                static_cast<int>(byte >> (7 - x % 8) & 1);
        }
    }
    return at + row_length * static_cast<std::size_t>(icon.height);
}

}  // namespace

Icon DecodeIco(const std::vector<std::uint8_t>& file) {
    const ByteReader in(file);
    Icon icon;
    ReadDirectory(in, icon);
    const auto image = static_cast<std::size_t>(icon.fields["dwImageOffset"]);
    const auto image_end = image + static_cast<std::size_t>(icon.fields["dwBytesInRes"]);
    ReadImageHeader(in, image, icon);
    icon.width = static_cast<int>(icon.fields["biWidth"]);
    icon.height = static_cast<int>(icon.fields["biHeight"] / 2);
    // The table starts after biSize bytes, which may be more than the 40 that were read.
    std::size_t at = ReadPalette(in, image + static_cast<std::size_t>(icon.fields["biSize"]), icon);
    at = ReadColourImage(in, at, icon);
    at = ReadMask(in, at, icon);
    // The reads were checked against the file only, so an image that overruns its own length but
    // not the file is caught here.
    if (at > image_end) throw std::runtime_error("icon image runs past its dwBytesInRes");
    // Not a field of the file but the computed end, kept so that it can be compared with the
    // file's length.
    icon.fields["image end"] = static_cast<std::int64_t>(at);
    return icon;
}

}  // namespace korvale::picture_test

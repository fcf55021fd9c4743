/*
 * Follows an icon file's one directory entry to its image and gathers what an icon group states
 * about it. The directory is checked before its entry is followed, and the image's header size
 * before the counts in it are read. The result's image points into the bytes passed in, so they
 * must outlive it.
 */
#include "tools/resource_maker/icon_file.h"

namespace korvale::resources {
namespace {

constexpr std::size_t kDirectoryHeaderSize = 6;
constexpr std::uint16_t kIconType = 1;
constexpr std::uint32_t kInfoHeaderSize = 40;

}  // namespace

IconFileImage ReadIconFile(Bytes file) {
    const ByteReader in(file);
    if (in.U16(0, "the icon directory") != 0 || in.U16(2, "the icon directory") != kIconType) {
        throw MalformedFile("not an icon file");
    }
    if (in.U16(4, "the icon directory") != 1) throw MalformedFile("the icon file must hold exactly one image");
    const std::size_t entry = kDirectoryHeaderSize;
    const std::uint32_t image_size = in.U32(entry + 8, "the icon directory entry");
    const std::uint32_t image_offset = in.U32(entry + 12, "the icon directory entry");
    const Bytes image = in.Slice(image_offset, image_size, "the icon image");

    const ByteReader header(image);
    // The header opens with its own size. The older 12-byte form has no plane and bit counts at 12
    // and 14, where they are read below.
    if (header.U32(0, "the icon image header") < kInfoHeaderSize) {
        throw MalformedFile("the icon image header is too short");
    }
    return IconFileImage{
        .width = in.U8(entry, "the icon directory entry"),
        .height = in.U8(entry + 1, "the icon directory entry"),
        .colour_count = in.U8(entry + 2, "the icon directory entry"),
        .reserved = in.U8(entry + 3, "the icon directory entry"),
        .planes = header.U16(12, "the icon image header"),
        .bit_count = header.U16(14, "the icon image header"),
        .image = image,
    };
}

}  // namespace korvale::resources

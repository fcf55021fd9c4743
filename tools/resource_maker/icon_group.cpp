/*
 * Writes the group field by field, in the order the format fixes: a 6-byte directory, then a
 * 14-byte entry.
 */
#include "tools/resource_maker/icon_group.h"

#include "runtime/byte_sink.h"

namespace korvale::resources {

std::vector<std::uint8_t> IconGroup(const IconFileImage& image, std::uint16_t image_id) {
    rt::ByteSink out;
    out.Number<std::uint16_t>(0);
    out.Number<std::uint16_t>(1);  // icons, not cursors
    out.Number<std::uint16_t>(1);  // one entry
    out.Byte(image.width);
    out.Byte(image.height);
    out.Byte(image.colour_count);
    out.Byte(image.reserved);
    out.Number<std::uint16_t>(image.planes);
    out.Number<std::uint16_t>(image.bit_count);
    out.Number<std::uint32_t>(static_cast<std::uint32_t>(image.image.size()));
    // A 16-bit identifier stands where an icon file's entry has a 32-bit offset, which makes this
    // entry 14 bytes and not 16.
    out.Number<std::uint16_t>(image_id);
    return out.bytes();
}

}  // namespace korvale::resources

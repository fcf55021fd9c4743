#include "icon_group.h"

#include "byte_writer.h"

namespace korvale::resources {

std::vector<std::uint8_t> IconGroup(const IconFileImage& image, std::uint16_t image_id) {
    ByteWriter out;
    out.U16(0);
    out.U16(1);  // icons, not cursors
    out.U16(1);  // one entry
    out.U8(image.width);
    out.U8(image.height);
    out.U8(image.colour_count);
    out.U8(image.reserved);
    out.U16(image.planes);
    out.U16(image.bit_count);
    out.U32(static_cast<std::uint32_t>(image.image.size()));
    out.U16(image_id);
    return out.Data();
}

}  // namespace korvale::resources

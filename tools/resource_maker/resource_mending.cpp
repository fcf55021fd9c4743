/*
 * Reads the image once to learn where its fields stand, then overwrites those fields in place,
 * leaving every recorded offset valid.
 */
#include "tools/resource_maker/resource_mending.h"

#include "runtime/byte_sink.h"
#include "tools/resource_maker/pe_checksum.h"
#include "tools/resource_maker/pe_image.h"

namespace korvale::resources {

void MendResources(std::vector<std::uint8_t>& image) {
    const PeImage pe = ReadPeImage(image);
    for (const ResourceTable& table : pe.resource_tables) {
        rt::PutNumberAt<std::uint32_t>(image, table.file_offset + kTableTimeStampField, pe.time_stamp);
    }
    for (const Resource& resource : pe.resources) {
        rt::PutNumberAt<std::uint32_t>(image, resource.data_entry_offset + kDataEntryCodePageField, kUtf16CodePage);
    }
    // Comes last because the checksum covers the time stamps and code pages set above; computed
    // earlier, it would no longer match.
    if (pe.checksum != 0) rt::PutNumberAt<std::uint32_t>(image, pe.checksum_offset, PeChecksum(image, pe.checksum_offset));
}

}  // namespace korvale::resources

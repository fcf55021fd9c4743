#include "resource_mending.h"

#include "byte_writer.h"
#include "pe_checksum.h"
#include "pe_image.h"

namespace korvale::resources {

void MendResources(std::vector<std::uint8_t>& image) {
    const PeImage pe = ReadPeImage(image);
    for (const ResourceTable& table : pe.resource_tables) {
        PutU32(image, table.file_offset + kTableTimeStampField, pe.time_stamp);
    }
    for (const Resource& resource : pe.resources) {
        PutU32(image, resource.data_entry_offset + kDataEntryCodePageField, kUtf16CodePage);
    }
    if (pe.checksum != 0) PutU32(image, pe.checksum_offset, PeChecksum(image, pe.checksum_offset));
}

}  // namespace korvale::resources

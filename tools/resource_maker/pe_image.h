#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/resource_maker/byte_reader.h"

namespace korvale::resources {

// One table of a resource directory, where it stands in the file.
struct ResourceTable {
    std::size_t file_offset;
    std::uint32_t characteristics;
    std::uint32_t time_stamp;
    std::uint16_t major_version;
    std::uint16_t minor_version;
    std::uint16_t named_entries;
    std::uint16_t id_entries;
};
constexpr std::size_t kTableTimeStampField = 4;

// One resource: the type, identifier and language entries that lead to it
// (a named entry keeps its name flag, the high bit, and the offset of its
// name), and its data entry.
struct Resource {
    std::uint32_t type;
    std::uint32_t id;
    std::uint32_t language;
    std::size_t data_entry_offset;  // in the file
    std::uint32_t code_page;
    std::uint32_t reserved;
    Bytes data;  // a view into the file's bytes
};
constexpr std::size_t kDataEntryCodePageField = 8;

// What is read of a 32-bit PE image: the link time stamp, the image version
// and the checksum from its headers, and its resource directory.
struct PeImage {
    std::uint32_t time_stamp;
    std::uint16_t major_image_version;
    std::uint16_t minor_image_version;
    std::size_t checksum_offset;  // in the file
    std::uint32_t checksum;
    std::vector<ResourceTable> resource_tables;  // in the order the directory reaches them, the type table first
    std::vector<Resource> resources;             // in directory order
};

// Reads the image's headers front to back, then walks its resource
// directory; throws MalformedFile where a field, an offset or a count leads
// outside the file, its sections or its resource directory.
PeImage ReadPeImage(Bytes file);

}  // namespace korvale::resources

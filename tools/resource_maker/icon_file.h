#pragma once

#include <cstdint>

#include "tools/resource_maker/byte_reader.h"

namespace korvale::resources {

// The one image of an icon file, with its directory entry's fields and the
// plane and bit counts of the image's own header, which an icon group
// states where the file's entry may leave them 0.
struct IconFileImage {
    std::uint8_t width;
    std::uint8_t height;
    std::uint8_t colour_count;
    std::uint8_t reserved;
    std::uint16_t planes;
    std::uint16_t bit_count;
    Bytes image;  // a view into the file's bytes
};

// Reads an icon file that holds exactly one image; throws MalformedFile
// when its directory or the image's header does not hold together.
IconFileImage ReadIconFile(Bytes file);

}  // namespace korvale::resources

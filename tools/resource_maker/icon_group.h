#pragma once

#include <cstdint>
#include <vector>

#include "tools/resource_maker/icon_file.h"

namespace korvale::resources {

// The icon group resource for one image: its directory with one entry that
// names the image resource by its identifier in place of a file offset.
std::vector<std::uint8_t> IconGroup(const IconFileImage& image, std::uint16_t image_id);

}  // namespace korvale::resources

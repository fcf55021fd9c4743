#pragma once

#include <cstdint>
#include <vector>

namespace korvale::resources {

constexpr std::uint32_t kUtf16CodePage = 1200;

// Sets in a linked PE image what neither the resource compiler nor the
// linker can be told: every resource directory table's time stamp becomes
// the image's own link time stamp, and every resource's code page UTF-16.
// A checksum that the linker wrote is then made to hold again; a zero one
// stays zero. Mending a mended image changes nothing. Throws MalformedFile
// for an image that cannot be read.
void MendResources(std::vector<std::uint8_t>& image);

}  // namespace korvale::resources

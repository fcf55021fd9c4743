#pragma once

#include <cstddef>
#include <cstdint>

#include "tools/resource_maker/byte_reader.h"

namespace korvale::resources {

// The checksum a PE header carries: the file summed as 16-bit words with
// the carries folded back in, the checksum field itself counted as 0, plus
// the file's length.
std::uint32_t PeChecksum(Bytes file, std::size_t checksum_offset);

}  // namespace korvale::resources

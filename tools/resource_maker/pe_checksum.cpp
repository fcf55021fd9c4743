/*
 * Adds up the file's bytes in pairs, low byte first; an odd last byte is paired with 0.
 */
#include "tools/resource_maker/pe_checksum.h"

namespace korvale::resources {

std::uint32_t PeChecksum(Bytes file, std::size_t checksum_offset) {
    const auto byte = [&](std::size_t i) -> std::uint32_t {
        const bool in_field = i >= checksum_offset && i - checksum_offset < 4;
        return i < file.size() && !in_field ? file[i] : 0;
    };
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < file.size(); i += 2) {
        sum += byte(i) | byte(i + 1) << 8;
        // Folding at each step keeps the sum within 16 bits: 0xFFFF + 0x0002 = 0x10001 becomes
        // 0x0001 + 1 = 0x0002.
        sum = (sum & 0xFFFF) + (sum >> 16);
    }
    return sum + static_cast<std::uint32_t>(file.size());
}

}  // namespace korvale::resources

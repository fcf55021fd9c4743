#pragma once

#include <cstdint>
#include <vector>

namespace korvale::resources {

// The fixed part of a version resource, without the signature and the
// structure version, which are the same for every file.
struct FixedFileInfo {
    std::uint32_t file_version_ms;  // major in the high word, minor in the low
    std::uint32_t file_version_ls;
    std::uint32_t product_version_ms;
    std::uint32_t product_version_ls;
    std::uint32_t flags_mask;
    std::uint32_t flags;
    std::uint32_t os;
    std::uint32_t type;
    std::uint32_t subtype;
    std::uint32_t date_ms;
    std::uint32_t date_ls;
};

// Its 52 bytes, signature first.
std::vector<std::uint8_t> EncodeFixedFileInfo(const FixedFileInfo& info);

}  // namespace korvale::resources

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvale::resources {

// One block of a version resource: a key, an optional value and the blocks
// under it. `type` is 1 where the block or its children hold text, else 0;
// `value_length` counts bytes for a binary value and 16-bit characters,
// the NUL included, for a text value.
struct VersionBlock {
    std::u16string key;
    std::uint16_t type = 0;
    std::uint16_t value_length = 0;
    std::vector<std::uint8_t> value;
    std::vector<VersionBlock> children;
};

VersionBlock BinaryBlock(std::u16string_view key, std::vector<std::uint8_t> value,
                         std::vector<VersionBlock> children = {});
VersionBlock TextBlock(std::u16string_view key, std::u16string_view text);
// A block with no value of its own whose children hold text.
VersionBlock TextTable(std::u16string_view key, std::vector<VersionBlock> children);

// The resource's bytes. Every block starts on a 4-byte boundary counted
// from the resource's first byte, and its length runs to the boundary after
// its value or to the end of its last child; throws std::length_error when
// a block outgrows its 16-bit length.
std::vector<std::uint8_t> WriteVersionResource(const VersionBlock& root);

}  // namespace korvale::resources

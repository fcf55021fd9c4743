/*
 * Builds version blocks as a tree and writes the tree out as bytes. The builder functions fix each
 * block's type and value length, and the writer copies them unchanged, adding only the padding and
 * each block's total length.
 */
#include "tools/resource_maker/version_block.h"

#include <stdexcept>
#include <utility>

#include "runtime/byte_sink.h"

namespace korvale::resources {
namespace {

constexpr std::uint16_t kBinary = 0;
constexpr std::uint16_t kText = 1;

std::uint16_t Length16(std::size_t length) {
    if (length > 0xFFFF) throw std::length_error("a version block is longer than 65535 bytes");
    return static_cast<std::uint16_t>(length);
}

void WriteText(rt::ByteSink& out, std::u16string_view text) {
    for (const char16_t c : text) out.Number<std::uint16_t>(static_cast<std::uint16_t>(c));
    out.Number<std::uint16_t>(0);
}

// Writes a block and then its children, depth first. The padding after the value puts the first
// child on a boundary, and each child ends on one, so the next starts there too.
void WriteBlock(rt::ByteSink& out, const VersionBlock& block) {
    const std::size_t start = out.size();
    out.Number<std::uint16_t>(0);  // the block's length, known once its children are written
    out.Number<std::uint16_t>(block.value_length);
    out.Number<std::uint16_t>(block.type);
    WriteText(out, block.key);
    out.PadTo(4);
    out.Append(block.value);
    out.PadTo(4);
    for (const VersionBlock& child : block.children) WriteBlock(out, child);
    // The length counts the padding as well. "FileVersion" with the text "1.00" takes 6 + 24 = 30
    // bytes, padded to 32, then 10 for the value, padded to 44.
    out.PutAt<std::uint16_t>(start, Length16(out.size() - start));
}

}  // namespace

VersionBlock BinaryBlock(std::u16string_view key, std::vector<std::uint8_t> value, std::vector<VersionBlock> children) {
    const std::uint16_t value_length = Length16(value.size());
    return VersionBlock{std::u16string(key), kBinary, value_length, std::move(value), std::move(children)};
}

VersionBlock TextBlock(std::u16string_view key, std::u16string_view text) {
    rt::ByteSink value;
    WriteText(value, text);
    // Counts characters and not bytes: "1.00" gives 5, though its value holds 10 bytes.
    return VersionBlock{std::u16string(key), kText, Length16(text.size() + 1), value.bytes(), {}};
}

VersionBlock TextTable(std::u16string_view key, std::vector<VersionBlock> children) {
    return VersionBlock{std::u16string(key), kText, 0, {}, std::move(children)};
}

std::vector<std::uint8_t> WriteVersionResource(const VersionBlock& root) {
    rt::ByteSink out;
    WriteBlock(out, root);
    return out.bytes();
}

}  // namespace korvale::resources

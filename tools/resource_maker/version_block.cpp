#include "version_block.h"

#include <stdexcept>
#include <utility>

#include "byte_writer.h"

namespace korvale::resources {
namespace {

constexpr std::uint16_t kBinary = 0;
constexpr std::uint16_t kText = 1;

std::uint16_t Length16(std::size_t length) {
    if (length > 0xFFFF) throw std::length_error("a version block is longer than 65535 bytes");
    return static_cast<std::uint16_t>(length);
}

void WriteText(ByteWriter& out, std::u16string_view text) {
    for (const char16_t c : text) out.U16(static_cast<std::uint16_t>(c));
    out.U16(0);
}

void WriteBlock(ByteWriter& out, const VersionBlock& block) {
    const std::size_t start = out.Size();
    out.U16(0);  // the block's length, known once its children are written
    out.U16(block.value_length);
    out.U16(block.type);
    WriteText(out, block.key);
    out.PadTo4();
    out.Append(block.value);
    out.PadTo4();
    for (const VersionBlock& child : block.children) WriteBlock(out, child);
    out.PutU16At(start, Length16(out.Size() - start));
}

}  // namespace

VersionBlock BinaryBlock(std::u16string_view key, std::vector<std::uint8_t> value, std::vector<VersionBlock> children) {
    const std::uint16_t value_length = Length16(value.size());
    return VersionBlock{std::u16string(key), kBinary, value_length, std::move(value), std::move(children)};
}

VersionBlock TextBlock(std::u16string_view key, std::u16string_view text) {
    ByteWriter value;
    WriteText(value, text);
    return VersionBlock{std::u16string(key), kText, Length16(text.size() + 1), value.Data(), {}};
}

VersionBlock TextTable(std::u16string_view key, std::vector<VersionBlock> children) {
    return VersionBlock{std::u16string(key), kText, 0, {}, std::move(children)};
}

std::vector<std::uint8_t> WriteVersionResource(const VersionBlock& root) {
    ByteWriter out;
    WriteBlock(out, root);
    return out.Data();
}

}  // namespace korvale::resources

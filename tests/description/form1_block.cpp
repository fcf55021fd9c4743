/*
 * Builds the Form1 block that the description tests share, and provides helpers to spell out
 * expected bytes, to read and patch numbers, and to walk the stored child records. The block is
 * written once, on the first call of WrittenForm1(), and handed out by reference.
 */
#include "tests/description/form1_block.h"

#include <string>

#include "runtime/byte_sink.h"
#include "runtime/description/description_writer.h"
#include "src/sign_chooser_window.h"
#include "tools/file_bytes.h"

namespace korvale::test {
namespace {

Form1Block Write() {
    Form1Block block;
    block.icon = tools::ReadFileBytes(KORVALE_ICON_FILE);
    block.tile = tools::ReadFileBytes(KORVALE_TILE_FILE);
    // The layout views the two vectors, so they must be filled first and not changed afterwards.
    block.layout = Form1Layout({.icon = block.icon, .tile = block.tile});
    block.bytes = rt::WriteDescription(block.layout);
    return block;
}

}  // namespace

const Form1Block& WrittenForm1() {
    static const Form1Block block = Write();
    return block;
}

std::vector<std::uint8_t> Seq(std::string_view pattern) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < pattern.size();) {
        if (pattern[i] == ' ') {
            ++i;
        } else if (pattern[i] == '\'') {
            // Text between quotes is taken as it stands, spaces included, and needs its closing
            // quote.
            const std::size_t end = pattern.find('\'', i + 1);
            for (const char c : pattern.substr(i + 1, end - i - 1)) bytes.push_back(static_cast<std::uint8_t>(c));
            i = end + 1;
        } else {
            bytes.push_back(static_cast<std::uint8_t>(std::stoul(std::string(pattern.substr(i, 2)), nullptr, 16)));
            i += 2;
        }
    }
    return bytes;
}

std::uint32_t U32At(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    std::uint32_t value = 0;
    // Goes from the last byte to the first, since the lowest byte is stored first: 78 56 34 12
    // gives 0x12345678.
    for (std::size_t i = 4; i-- > 0;) value = value << 8 | bytes.at(offset + i);
    return value;
}

void PutU32At(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value) {
    rt::PutNumberAt(bytes, offset, value);
}

std::vector<StoredRecord> ChildRecords(const std::vector<std::uint8_t>& bytes) {
    std::vector<StoredRecord> records;
    for (std::size_t at = 940;;) {
        const std::uint32_t size = U32At(bytes, at);
        const std::size_t name_length = bytes.at(at + 5) | std::size_t{bytes.at(at + 6)} << 8;
        // Views the caller's bytes, so the records must not outlive them.
        const std::string_view name(reinterpret_cast<const char*>(&bytes.at(at + 7)), name_length);
        const std::uint8_t marker = bytes.at(at + size);
        records.push_back({at, size, name, marker});
        // Only 0x03 leads to another record; a different marker ends the walk and stays in the
        // last entry.
        if (marker != 0x03) return records;
        at += size + 1;
    }
}

}  // namespace korvale::test

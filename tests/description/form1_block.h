#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "runtime/form_description.h"

namespace korvale::test {

// Form1's description as the build writes it, from its layout and the two
// picture files of resources/.
struct Form1Block {
    std::vector<std::uint8_t> icon;
    std::vector<std::uint8_t> tile;
    rt::FormDescription layout;  // its pictures are views into icon and tile
    std::vector<std::uint8_t> bytes;
};

const Form1Block& WrittenForm1();

// Bytes written as hex pairs and 'quoted text', e.g. "05 00 'Form1' 00".
std::vector<std::uint8_t> Seq(std::string_view pattern);

std::uint32_t U32At(const std::vector<std::uint8_t>& bytes, std::size_t offset);
void PutU32At(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value);

// A child record as its size lays it out, and the list marker behind it.
struct StoredRecord {
    std::size_t offset;
    std::uint32_t size;
    std::string_view name;
    std::uint8_t marker;
};

// Walks the child records by their sizes alone, from the first at byte 940.
std::vector<StoredRecord> ChildRecords(const std::vector<std::uint8_t>& bytes);

}  // namespace korvale::test

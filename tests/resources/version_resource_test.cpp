// KORVALE.exe's version resource, block for block, read by a reader of the
// layout written for this test alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/resources/korvale_exe.h"

namespace korvale::test {
namespace {

using resources::ByteReader;
using resources::Bytes;
using resources::MalformedFile;

struct Block {
    int depth;
    std::uint16_t length;
    std::uint16_t value_length;
    std::uint16_t type;
    std::u16string key;
    Bytes value;
};

std::size_t Align4(std::size_t offset) { return (offset + 3) & ~std::size_t{3}; }

void ExpectZeros(const ByteReader& in, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        if (in.U8(i, "padding") != 0) throw MalformedFile("padding at " + std::to_string(i) + " is not zero");
    }
}

// The blocks between `offset` and `end` and all their children, in stored
// order. A block that claims more than its parent holds, or a key or value
// that runs past the block, is malformed.
void ReadBlocks(const ByteReader& in, std::size_t offset, std::size_t end, int depth, std::vector<Block>& blocks) {
    while (offset < end) {
        Block block{.depth = depth,
                    .length = in.U16(offset, "wLength"),
                    .value_length = in.U16(offset + 2, "wValueLength"),
                    .type = in.U16(offset + 4, "wType"),
                    .key = {},
                    .value = {}};
        const std::size_t block_end = offset + block.length;
        if (block.length < 6 || block_end > end) throw MalformedFile("a block runs past its parent");
        std::size_t cursor = offset + 6;
        for (char16_t c; (c = static_cast<char16_t>(in.U16(cursor, "szKey"))) != 0; cursor += 2) block.key += c;
        cursor += 2;
        ExpectZeros(in, cursor, Align4(cursor));
        cursor = Align4(cursor);
        const std::size_t value_size = block.type == 1 ? 2u * block.value_length : block.value_length;
        if (cursor + value_size > block_end) throw MalformedFile("a value runs past its block");
        block.value = in.Slice(cursor, value_size, "a value");
        const std::size_t value_end = cursor + value_size;
        cursor = Align4(value_end);
        ExpectZeros(in, value_end, cursor);
        blocks.push_back(block);
        ReadBlocks(in, cursor, block_end, depth + 1, blocks);
        offset = Align4(block_end);
        ExpectZeros(in, block_end, std::min(offset, end));
    }
}

std::vector<Block> VersionBlocks() {
    const resources::Resource* version = OnlyResourceOfType(16);
    if (version == nullptr) return {};
    const ByteReader in(version->data);
    std::vector<Block> blocks;
    ReadBlocks(in, 0, in.Size(), 0, blocks);
    return blocks;
}

std::u16string Text(Bytes value) {
    std::u16string text;
    for (std::size_t i = 0; i + 1 < value.size(); i += 2) text += static_cast<char16_t>(value[i] | value[i + 1] << 8);
    return text;
}

struct ExpectedBlock {
    int depth;
    std::u16string_view key;
    std::uint16_t length;
    std::uint16_t value_length;
    std::uint16_t type;
    std::u16string_view text;  // of a string, with its NUL
};

constexpr ExpectedBlock kBlocks[] = {
    {0, u"VS_VERSION_INFO", 524, 52, 0, {}},
    {1, u"VarFileInfo", 68, 0, 0, {}},
    {2, u"Translation", 36, 4, 0, {}},
    {1, u"StringFileInfo", 364, 0, 1, {}},
    {2, u"040904B0", 328, 0, 1, {}},
    {3, u"CompanyName", 52, 10, 1, {u"dralo spa\0", 10}},
    {3, u"ProductName", 48, 8, 1, {u"KORVALE\0", 8}},
    {3, u"FileVersion", 44, 5, 1, {u"1.00\0", 5}},  // two bytes of padding counted
    {3, u"ProductVersion", 48, 5, 1, {u"1.00\0", 5}},
    {3, u"InternalName", 48, 8, 1, {u"KORVALE\0", 8}},
    {3, u"OriginalFilename", 64, 12, 1, {u"KORVALE.exe\0", 12}},
};

TEST(VersionResource, EveryBlockIsAsTheTableGivesIt) {
    const std::vector<Block> blocks = VersionBlocks();
    ASSERT_EQ(blocks.size(), std::size(kBlocks));
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const ExpectedBlock& expected = kBlocks[i];
        SCOPED_TRACE(std::string(expected.key.begin(), expected.key.end()));
        EXPECT_EQ(blocks[i].depth, expected.depth);
        EXPECT_TRUE(blocks[i].key == expected.key);
        EXPECT_EQ(blocks[i].length, expected.length);
        EXPECT_EQ(blocks[i].value_length, expected.value_length);
        EXPECT_EQ(blocks[i].type, expected.type);
        if (!expected.text.empty()) {
            EXPECT_TRUE(Text(blocks[i].value) == expected.text);
        }
    }
}

TEST(VersionResource, FixedInfoGivesVersionOneZeroZeroZeroOfAnApplication) {
    const std::vector<Block> blocks = VersionBlocks();
    ASSERT_FALSE(blocks.empty());
    ASSERT_EQ(blocks[0].value.size(), 52u);
    const ByteReader in(blocks[0].value);
    constexpr std::uint32_t kFields[13] = {
        0xFEEF04BD,  // signature
        0x00010000,  // structure version 1.0
        0x00010000, 0,  // file version 1.0.0.0
        0x00010000, 0,  // product version 1.0.0.0
        0, 0,           // no flag valid, none set
        4,              // VOS__WINDOWS32
        1,              // VFT_APP
        0,              // no subtype
        0, 0,           // no file date
    };
    for (std::size_t i = 0; i < std::size(kFields); ++i) {
        EXPECT_EQ(in.U32(4 * i, "VS_FIXEDFILEINFO"), kFields[i]) << "field " << i;
    }
}

TEST(VersionResource, TranslationIsUsEnglishInUtf16) {
    const std::vector<Block> blocks = VersionBlocks();
    ASSERT_GT(blocks.size(), 2u);
    ASSERT_EQ(blocks[2].value.size(), 4u);
    const ByteReader in(blocks[2].value);
    EXPECT_EQ(in.U16(0, "language"), 0x0409u);
    EXPECT_EQ(in.U16(2, "code page"), 0x04B0u);
}

}  // namespace
}  // namespace korvale::test

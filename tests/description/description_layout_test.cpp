#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tests/description/form1_block.h"

// Form1's description byte for byte: its length, where each field of the
// window's record and of the worked example stands, every record's size,
// the list markers, and how captions, fonts and pictures are stored.
namespace korvale::test {
namespace {

const std::vector<std::uint8_t>& Block() { return WrittenForm1().bytes; }

// The bytes at `offset`, cut short at the block's end: a short block fails
// the comparison instead of being read past its end.
std::vector<std::uint8_t> At(std::size_t offset, std::size_t count) {
    const std::size_t first = std::min(offset, Block().size());
    const std::size_t last = first + std::min(count, Block().size() - first);
    return {Block().begin() + static_cast<std::ptrdiff_t>(first), Block().begin() + static_cast<std::ptrdiff_t>(last)};
}

// The named child record, or null if the walk of the records finds none.
const StoredRecord* RecordOf(std::string_view name) {
    static const std::vector<StoredRecord> records = ChildRecords(Block());
    const auto found = std::ranges::find(records, name, &StoredRecord::name);
    return found == records.end() ? nullptr : &*found;
}

// Where a control's first property record begins: behind its size, id,
// name with its 0x00, and class code.
std::size_t FirstProperty(const StoredRecord& record) { return record.offset + 4 + 1 + 2 + record.name.size() + 1 + 1; }

TEST(DescriptionLayout, Is543579BytesWithABodyOf543490) {
    EXPECT_EQ(Block().size(), 543'579u);
    EXPECT_EQ(U32At(Block(), 89), 543'490u);
}

struct Placed {
    std::size_t offset;
    std::string_view bytes;
};

// The header, the window's record and the worked example of Command13's.
const Placed kPlaced[] = {
    {0, "FF CC 31 00 22"},
    {5, "C9 51 7A 3E 84 2D 1B 4F A0 6E 95 12 CB 47 D8 33"},  // Form1's window identifier
    {37, "40 2C 1F 6B D1 93 5E 4C 8A 27 1D 5E 90 3B 71 A4"},  // the Form class
    {89, "02 4B 08 00"},
    {93, "4E 03 00 00 00 05 00 'Form1' 00 0D"},
    {107, "01 0F 00 'SEGNI ZODIACALI' 00"},
    {126, "19 01 00 42 00"},
    {131, "23 06 03 00 00 6C 74 00 00 FE 02 00 00"},
    {910, "24 05 00 'Form1' 00"},
    {919, "26 00"},
    {921, "35 37 14 00 00 F1 0E 00 00 0E 10 00 00 FE 10 00 00"},
    {938, "FF 01"},
    {940, "29 00 00 00 01 09 00 'Command13' 00 04"},
    {958, "01 06 00 'CHIUDI' 00"},
    {968, "04 C8 0A 88 0E BF 04 EF 01"},
    {977, "11 0C 00 FF 03"},
    {543'577, "02 04"},
};

TEST(DescriptionLayout, FieldsStandAtTheirOffsets) {
    for (const Placed& placed : kPlaced) {
        const std::vector<std::uint8_t> expected = Seq(placed.bytes);
        EXPECT_EQ(At(placed.offset, expected.size()), expected) << "at byte " << placed.offset;
    }
}

TEST(DescriptionLayout, ReservedBytesAreZero) {
    const std::vector<std::uint8_t> reserved = At(53, 36);
    EXPECT_TRUE(std::ranges::all_of(reserved, [](std::uint8_t b) { return b == 0; }));
}

TEST(DescriptionLayout, WindowIconIsTheWholeIconFileAt144To909) {
    EXPECT_EQ(At(144, 766), WrittenForm1().icon);
    EXPECT_EQ(Block().at(910), 0x24);
}

TEST(DescriptionLayout, ChildRecordsHaveTheirSizesAndMarkers) {
    const std::map<std::string_view, std::uint32_t> kSizes{
        {"Command13", 41}, {"Command12", 58}, {"Command11", 58}, {"Command10", 57}, {"Command9", 57},
        {"Command8", 57},  {"Command7", 58},  {"Command6", 57},  {"Command5", 57},  {"Command4", 57},
        {"Command3", 57},  {"Command2", 57},  {"Command1", 57},  {"Label3", 58},    {"Label2", 76},
        {"Label1", 77},
    };
    const std::vector<StoredRecord> records = ChildRecords(Block());
    ASSERT_EQ(records.size(), 34u);
    std::string markers;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const StoredRecord& record = records[i];
        EXPECT_EQ(record.name, WrittenForm1().layout.controls.at(i).name);
        EXPECT_EQ(Block().at(record.offset + 4), i + 1) << record.name << "'s control id";
        const bool tile = record.name.starts_with("Image");
        const std::uint32_t expected = tile ? 30'086 + static_cast<std::uint32_t>(record.name.size())
                                            : kSizes.at(record.name);
        EXPECT_EQ(record.size, expected) << record.name;
        EXPECT_EQ(Block().at(record.offset + record.size - 1), 0xFF) << record.name;
        markers += static_cast<char>(record.marker);
    }
    EXPECT_EQ(markers, std::string(33, '\x03') + '\x02');
    // The final 0x04 follows the 0x02 behind the last record and ends the block.
    EXPECT_EQ(records.back().offset + records.back().size + 2, Block().size());
    const StoredRecord* image9 = RecordOf("Image9");
    const StoredRecord* image10 = RecordOf("Image10");
    ASSERT_NE(image9, nullptr);
    ASSERT_NE(image10, nullptr);
    EXPECT_EQ(image9->size, 30'092u);
    EXPECT_EQ(image10->size, 30'093u);
}

TEST(DescriptionLayout, Label3StoresNoCaption) {
    const StoredRecord* label3 = RecordOf("Label3");
    ASSERT_NE(label3, nullptr);
    EXPECT_EQ(Block().at(FirstProperty(*label3)), 0x04);  // ForeColor comes first
}

TEST(DescriptionLayout, EveryLabelEndsWithTheSameFontRecord) {
    const std::vector<std::uint8_t> font = Seq("25 01 00 00 00 90 01 20 BF 02 00 0D 'MS Sans Serif'");
    ASSERT_EQ(font.size(), 25u);
    for (const std::string_view name : {"Label1", "Label2", "Label3"}) {
        const StoredRecord* record = RecordOf(name);
        ASSERT_NE(record, nullptr) << name;
        EXPECT_EQ(At(record->offset + record->size - 1 - font.size(), font.size()), font) << name;
    }
}

TEST(DescriptionLayout, CaptionsAreStoredWithoutEscaping) {
    const std::vector<std::uint8_t> caption = Seq(R"(01 17 00 'DAL 21\3     AL    20\4' 00)");
    ASSERT_EQ(caption.size(), 27u);
    const StoredRecord* command1 = RecordOf("Command1");
    ASSERT_NE(command1, nullptr);
    EXPECT_EQ(At(FirstProperty(*command1), caption.size()), caption);
}

TEST(DescriptionLayout, EveryTileHoldsItsOwnWholeCopyOfTheBitmap) {
    const std::vector<std::uint8_t> head = Seq("02 6E 75 00 00 6C 74 00 00 66 75 00 00");
    const std::vector<std::uint8_t>& tile = WrittenForm1().tile;
    ASSERT_EQ(tile.size(), 30'054u);
    for (const rt::ControlDescription& control : WrittenForm1().layout.controls) {
        if (control.class_code != rt::ClassCode::Image) continue;
        const StoredRecord* record = RecordOf(control.name);
        ASSERT_NE(record, nullptr) << control.name;
        const std::size_t at = FirstProperty(*record);
        EXPECT_EQ(At(at, head.size()), head) << control.name;
        EXPECT_EQ(At(at + head.size(), tile.size()), tile) << control.name;
        EXPECT_EQ(Block().at(at + head.size() + tile.size()), 0x03) << control.name << ": the rectangle follows";
    }
}

}  // namespace
}  // namespace korvale::test

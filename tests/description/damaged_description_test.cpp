/*
 * Damages a copy of the correctly written Form1 block and checks that ReadDescription yields no
 * form and names the expected offset and condition. Small builders return functions that edit a
 * block in place; a table pairs each edit with its expected error, and one parameterised test runs
 * every row. An edit that changes the length must often repair the body size as well, or the
 * reader would stop at that field before it reached the damage meant. A last test fixes the full
 * wording of one error.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/description/description_reader.h"
#include "tests/description/form1_block.h"

// Form1's description broken one reading condition at a time: each damage
// is refused at the byte where it shows, for its own reason, and no window
// description comes out.
namespace korvale::test {
namespace {

using Block = std::vector<std::uint8_t>;
using Damage = std::function<void(Block&)>;

// The body is counted from the size field's own first byte, at 89, to the end of the block: 543579
// - 89 = 543490 for the undamaged one. The block must still hold the four bytes of the field.
void KeepBodySize(Block& b) { PutU32At(b, 89, static_cast<std::uint32_t>(b.size() - 89)); }

// Leaves the stored body size alone. Cut to 20000 bytes, the block has a body of 20000 - 89 =
// 19911 but still claims 543490, and is refused at 89.
Damage Truncate(std::size_t length) {
    return [=](Block& b) { b.resize(length); };
}
Damage TruncateKeepingBodySize(std::size_t length) {
    // The comma runs the resize first; the size has to be taken from the block as cut. With the
    // field repaired, the reader gets as far as the record that the cut runs through.
    return [=](Block& b) { b.resize(length), KeepBodySize(b); };
}
Damage Put(std::size_t at, std::uint8_t byte) {
    // at() throws on an offset outside the block, so a mistaken case fails instead of writing past
    // the end.
    return [=](Block& b) { b.at(at) = byte; };
}
Damage PutU32(std::size_t at, std::uint32_t value) {
    return [=](Block& b) { PutU32At(b, at, value); };
}
Damage Erase(std::size_t at) {
    // Everything behind the byte moves down by one. Erasing the marker at 939 brings the first
    // byte of Command13's record size, 0x29, into its place, and that is the marker value the
    // error quotes.
    return [=](Block& b) { b.erase(b.begin() + static_cast<std::ptrdiff_t>(at)), KeepBodySize(b); };
}
Damage Append(std::uint8_t byte) {
    return [=](Block& b) { b.push_back(byte), KeepBodySize(b); };
}
// Applies two edits in turn, for damage that shows only when two fields agree. The picture lengths
// 0xFFFFFFFF and 0xFFFFFFF7 differ by the due 8, so the check of one against the other passes and
// the payload is what runs past the end.
Damage Both(Damage first, Damage second) {
    return [=](Block& b) { first(b), second(b); };
}

struct DamagedCase {
    std::string_view name;
    Damage damage;
    // Where the error is reported, which need not be the byte changed. A wrong byte 1 is reported
    // at 0, where the leading pair starts. A 0x03 at 543577 promises another record, so the error
    // comes at 543578, where just one byte is left for a four-byte size.
    std::size_t offset;
    std::string_view reason;  // a part of the condition named
};

// Offsets of the block as written: the window's record at 93, its icon's
// block at 132, Command13's record at 940 to 980 and Command12's at 982,
// Label3's font version at 1714, Image18's picture payload at 1769, the
// final markers at 543,577 and 543,578.
const DamagedCase kCases[] = {
    {"TruncatedToNothing", Truncate(0), 0, "reading the leading bytes (2 bytes) runs past the description's end at byte 0"},
    {"TruncatedInTheLeadingBytes", Truncate(1), 0, "the leading bytes (2 bytes) runs past the description's end at byte 1"},
    {"TruncatedBeforeTheCount", Truncate(4), 4, "reading the control count (1 byte) runs past"},
    {"TruncatedInTheWindowIdentifier", Truncate(20), 5, "reading the window identifier (16 bytes)"},
    {"TruncatedInTheReservedBytes", Truncate(70), 53, "reading the reserved bytes (36 bytes)"},
    {"TruncatedInTheBodySize", Truncate(91), 89, "reading the body size (4 bytes)"},
    {"TruncatedInTheBody", Truncate(20'000), 89, "the body size is 543490, but the 20000-byte description has a body of 19911"},
    {"TruncatedInAPicture", TruncateKeepingBodySize(20'000), 1769, "reading a picture's payload (30054 bytes) runs past the description's end at byte 20000"},
    {"TruncatedBehindTheLastRecord", TruncateKeepingBodySize(543'577), 543'577, "reading a list marker (1 byte)"},
    {"WrongLeadingBytes", Put(1, 0xCD), 0, "the leading bytes are 0xFF 0xCD, not 0xFF 0xCC"},
    {"HeaderNumberNot49", Put(2, 48), 2, "the header's number is 48, not 49"},
    {"ReservedByteSet", Put(70, 0x01), 70, "a reserved byte is 0x01, not 0x00"},
    {"BodySizeOneTooLarge", PutU32(89, 543'491), 89, "the body size is 543491, but the 543579-byte description has a body of 543490"},
    {"BodySizeOneTooSmall", PutU32(89, 543'489), 89, "the body size is 543489"},
    {"WindowIdNotZero", Put(97, 1), 97, "control id 1 where 0 is due"},
    {"ControlIdOutOfOrder", Put(986, 3), 986, "control id 3 where 2 is due"},
    {"WindowNotOfClassForm", Put(106, 0x04), 106, "the window Form1 is of class CommandButton, not Form"},
    {"UnknownClassCode", Put(957, 0x02), 957, "Command13: class code 0x02 names no class"},
    {"ControlOfClassForm", Put(957, 0x0D), 957, "the control Command13 is of class Form, which only the window is"},
    {"MissingMarkerBeforeTheControls", Erase(939), 939, "list marker 0x29 after the window's record, where 0x01 is due"},
    {"WrongMarkerBetweenControls", Put(981, 0x05), 981, "list marker 0x05 after Command13's record, where 0x03 or 0x02 is due"},
    {"ListOfControlsNotEnded", Put(543'577, 0x03), 543'578, "reading a record's size (4 bytes) runs past"},
    {"WrongFinalMarker", Put(543'578, 0x05), 543'578, "list marker 0x05 after the list of controls, where 0x04 is due"},
    {"MissingFinalMarker", Erase(543'578), 543'578, "reading a list marker (1 byte) runs past the description's end at byte 543578"},
    {"BytesBehindTheFinalMarker", Append(0x04), 543'579, "the description goes on for 1 byte behind the final marker 0x04"},
    {"CountBelowTheList", Put(4, 33), 4, "the control count is 33, but the list holds 34 controls"},
    {"CountAboveTheList", Put(4, 35), 4, "the control count is 35, but the list holds 34 controls"},
    {"RecordSizeOneTooLarge", PutU32(940, 42), 940, "Command13's record holds 41 bytes, but its size says 42"},
    {"RecordSizeOneTooSmall", PutU32(940, 40), 940, "Command13's record holds 41 bytes, but its size says 40"},
    {"WindowRecordSizeOff", PutU32(93, 845), 93, "Form1's record holds 846 bytes, but its size says 845"},
    {"CodeOutOfOrder", Put(977, 0x01), 977, "Command13: property code 0x01 does not rise above the code 0x04 before it"},
    {"CodeRepeated", Put(968, 0x01), 968, "Command13: property code 0x01 does not rise above the code 0x01 before it"},
    {"CodeUnknownForItsClass", Put(977, 0x12), 977, "Command13: property code 0x12 is not one of class CommandButton"},
    {"PictureLengthsRunPastTheEnd", Both(PutU32(132, 0xFFFF'FFFF), PutU32(140, 0xFFFF'FFF7)), 144, "reading a picture's payload (4294967287 bytes) runs past"},
    {"PictureBlockLengthDisagrees", PutU32(132, 775), 132, "a picture's block length 775 is not its payload length 766 + 8"},
    {"PictureMarkerWrong", Put(137, 'x'), 136, "a picture's marker bytes are 0x6C 0x78 0x00 0x00, not 0x6C 0x74 0x00 0x00"},
    {"NameNotEndedByZero", Put(956, 'X'), 956, "a control's name of 9 bytes ends in 0x58, not 0x00"},
    {"TextNotEndedByZero", Put(967, 'X'), 967, "a caption of 6 bytes ends in 0x58, not 0x00"},
    {"TextHoldsAZero", Put(962, 0x00), 962, "a caption holds a 0x00 within its length of 6"},
    {"FontVersionNot1", Put(1714, 2), 1714, "a font's version is 2, not 1"},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DamagedCase. It makes a failure show the case's name.
void PrintTo(const DamagedCase& damaged, std::ostream* out) { *out << damaged.name; }

class DamagedDescription : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedDescription, IsRefusedAtItsOffsetForItsReason) {
    // A copy, so that one case's damage does not reach the block the next case starts from.
    Block block = WrittenForm1().bytes;
    GetParam().damage(block);
    const rt::ReadResult read = rt::ReadDescription(block);
    EXPECT_FALSE(read.form);
    EXPECT_EQ(read.error.offset, GetParam().offset) << read.error.condition;
    // Looks for the reason as a part of the condition, so a row may quote just the words that tell
    // its error from others.
    EXPECT_NE(read.error.condition.find(GetParam().reason), std::string::npos) << read.error.condition;
}

// The names become parts of test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(EachCondition, DamagedDescription, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(DescriptionError, NamesTheByteAndTheCondition) {
    Block block = WrittenForm1().bytes;
    // Command13's record starts at 940 and is 41 bytes long, so the marker behind it stands at 940
    // + 41 = 981.
    block.at(981) = 0x05;
    EXPECT_EQ(rt::ReadDescription(block).error.Describe(),
              "window description, byte 981: list marker 0x05 after Command13's record, where 0x03 or 0x02 is due");
}

}  // namespace
}  // namespace korvale::test

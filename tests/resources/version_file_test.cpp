// The resource maker's reading of a version file: the blocks a well-formed
// file gives, and for each way a file can be malformed, the line and the
// reason the build stops with.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "tools/file_bytes.h"
#include "tools/resource_maker/byte_reader.h"
#include "tools/resource_maker/version_file.h"

namespace korvale::test {
namespace {

using resources::MalformedFile;
using resources::ParseVersionFile;
using resources::VersionBlock;

std::vector<std::uint8_t> Utf16Bytes(std::u16string_view text) {
    std::vector<std::uint8_t> bytes;
    for (const char16_t c : text) bytes.insert(bytes.end(), {std::uint8_t(c & 0xFF), std::uint8_t(c >> 8)});
    return bytes;
}

TEST(VersionFile, GivesTheFixedPartTheTranslationAndTheStringsInTheirOrder) {
    const VersionBlock root = ParseVersionFile(
        "# a comment\n"
        "\n"
        "ProductName=Demo\n"
        "FILEVERSION=1.2.3.65535\n"
        "PRODUCTVERSION=0.0.0.7\n"
        "LANGUAGE=0407\n"
        "CODEPAGE=04e4\n"
        "Comments=a=b\n");
    EXPECT_TRUE(root.key == u"VS_VERSION_INFO");
    ASSERT_EQ(root.value.size(), 52u);
    const resources::ByteReader fixed(root.value);
    EXPECT_EQ(fixed.U32(8, "file version, high"), 0x0001'0002u);
    EXPECT_EQ(fixed.U32(12, "file version, low"), 0x0003'FFFFu);
    EXPECT_EQ(fixed.U32(16, "product version, high"), 0u);
    EXPECT_EQ(fixed.U32(20, "product version, low"), 7u);
    EXPECT_EQ(fixed.U32(32, "os"), 4u) << "VOS__WINDOWS32";
    EXPECT_EQ(fixed.U32(36, "type"), 1u) << "VFT_APP";

    ASSERT_EQ(root.children.size(), 2u);
    ASSERT_EQ(root.children[0].children.size(), 1u);
    const VersionBlock& translation = root.children[0].children[0];
    EXPECT_TRUE(translation.key == u"Translation");
    EXPECT_EQ(translation.value, (std::vector<std::uint8_t>{0x07, 0x04, 0xE4, 0x04}));

    ASSERT_EQ(root.children[1].children.size(), 1u);
    const VersionBlock& table = root.children[1].children[0];
    EXPECT_TRUE(table.key == u"040704E4") << "the language, then the code page, in upper-case hex";
    ASSERT_EQ(table.children.size(), 2u);
    EXPECT_TRUE(table.children[0].key == u"ProductName");
    EXPECT_EQ(table.children[0].value, Utf16Bytes({u"Demo\0", 5}));
    EXPECT_TRUE(table.children[1].key == u"Comments");
    EXPECT_EQ(table.children[1].value, Utf16Bytes({u"a=b\0", 4})) << "the value is all behind the first '='";
}

// A well-formed file, one line for each key.
constexpr std::string_view kLines[] = {
    "FILEVERSION=1.0.0.0\n", "PRODUCTVERSION=1.0.0.0\n", "LANGUAGE=0409\n", "CODEPAGE=04B0\n",
    "CompanyName=dralo spa\n",
};

// The well-formed file with the line of `key` replaced by `line`.
std::string With(std::string_view key, std::string_view line) {
    std::string text;
    for (const std::string_view good : kLines) text += good.substr(0, good.find('=')) == key ? line : good;
    return text;
}

struct Malformed {
    std::string_view name;
    std::string text;
    std::string_view reason;
};

void PrintTo(const Malformed& malformed, std::ostream* out) { *out << malformed.name; }

const Malformed kCases[] = {
    {"Empty", "", "no FILEVERSION line"},
    {"NoLineBreakAtTheEnd", With("CompanyName", "CompanyName=dralo spa"), "line 5: has no line break at its end"},
    {"CarriageReturn", With("LANGUAGE", "LANGUAGE=0409\r\n"),
     "line 3: holds the byte 0x0D, which is not printable ASCII"},
    {"NotAscii", With("CompanyName", "CompanyName=dralo s\xC3\xA0\n"),
     "line 5: holds the byte 0xC3, which is not printable ASCII"},
    {"NoEqualsSign", With("CompanyName", "CompanyName dralo spa\n"), "line 5: is not KEY=VALUE"},
    {"NoKey", With("CompanyName", "=dralo spa\n"), "line 5: is not KEY=VALUE"},
    {"KeyGivenTwice", With("CompanyName", "CompanyName=dralo spa\nCompanyName=dralo\n"),
     "line 6: CompanyName is given a second time"},
    {"FixedKeyGivenTwice", With("CODEPAGE", "CODEPAGE=04B0\nCODEPAGE=04B0\n"),
     "line 5: CODEPAGE is given a second time"},
    {"NoProductVersion", With("PRODUCTVERSION", ""), "no PRODUCTVERSION line"},
    {"NoCodePage", With("CODEPAGE", ""), "no CODEPAGE line"},
    {"ThreeNumbers", With("FILEVERSION", "FILEVERSION=1.0.0\n"),
     "line 1: FILEVERSION \"1.0.0\" is not four numbers 0 to 65535 joined by dots"},
    {"FiveNumbers", With("PRODUCTVERSION", "PRODUCTVERSION=1.0.0.0.0\n"),
     "line 2: PRODUCTVERSION \"1.0.0.0.0\" is not four numbers"},
    {"NumberAbove16Bits", With("FILEVERSION", "FILEVERSION=1.65536.0.0\n"), "line 1: FILEVERSION \"1.65536.0.0\""},
    {"EmptyNumber", With("FILEVERSION", "FILEVERSION=1..0.0\n"), "line 1: FILEVERSION \"1..0.0\""},
    {"SignedNumber", With("FILEVERSION", "FILEVERSION=1.-0.0.0\n"), "line 1: FILEVERSION \"1.-0.0.0\""},
    {"SpaceAfterTheVersion", With("FILEVERSION", "FILEVERSION=1.0.0.0 \n"), "line 1: FILEVERSION \"1.0.0.0 \""},
    {"LanguageOfThreeDigits", With("LANGUAGE", "LANGUAGE=409\n"), "line 3: LANGUAGE \"409\" is not four hex digits"},
    {"CodePageNotHex", With("CODEPAGE", "CODEPAGE=04G0\n"), "line 4: CODEPAGE \"04G0\" is not four hex digits"},
};

class MalformedVersionFile : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedVersionFile, IsRefusedForItsReason) {
    try {
        ParseVersionFile(GetParam().text);
        ADD_FAILURE() << "read";
    } catch (const MalformedFile& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().reason), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(EachFault, MalformedVersionFile, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

// What reading the file throws; empty if it reads.
std::string ErrorReading(const std::filesystem::path& path) {
    try {
        resources::ReadVersionFile(path);
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

TEST(VersionFile, ErrorsFromAFileNameIt) {
    const std::filesystem::path missing = std::filesystem::path(::testing::TempDir()) / "no_such_version.txt";
    std::filesystem::remove(missing);
    EXPECT_EQ(ErrorReading(missing), "cannot open " + missing.string());

    const std::filesystem::path malformed = std::filesystem::path(::testing::TempDir()) / "malformed_version.txt";
    const std::string text = With("LANGUAGE", "LANGUAGE=409\n");
    tools::WriteFileBytes(malformed, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    EXPECT_EQ(ErrorReading(malformed), malformed.string() + ", line 3: LANGUAGE \"409\" is not four hex digits");
    std::filesystem::remove(malformed);
}

}  // namespace
}  // namespace korvale::test

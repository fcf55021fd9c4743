/*
 * Builds a version block tree from constants alone, with no input to check. The fixed part becomes
 * the root's value, and under it come a translation and one string table. The language and code
 * page appear both as numbers in the translation and as text in the table's key, and the two must
 * agree.
 */
#include "korvale_version.h"

#include "runtime/byte_sink.h"
#include "fixed_file_info.h"

namespace korvale::resources {
namespace {

// Major 1 in the high word and minor 0 in the low; with a low word of 0 this reads 1.0.0.0.
constexpr std::uint32_t kVersion_1_0 = 0x00010000;
constexpr std::uint32_t kWindows32 = 4;    // VOS__WINDOWS32
constexpr std::uint32_t kApplication = 1;  // VFT_APP

constexpr FixedFileInfo kFixedFileInfo{
    .file_version_ms = kVersion_1_0,
    .file_version_ls = 0,
    .product_version_ms = kVersion_1_0,
    .product_version_ls = 0,
    .flags_mask = 0,
    .flags = 0,
    .os = kWindows32,
    .type = kApplication,
    .subtype = 0,
    .date_ms = 0,
    .date_ls = 0,
};

constexpr std::uint16_t kUsEnglish = 0x0409;
constexpr std::uint16_t kUtf16 = 0x04B0;
// Readers take the pair from the translation, spell it in hex and look the table up by that name,
// so a change to either constant needs a change here.
constexpr std::u16string_view kStringTableKey = u"040904B0";  // kUsEnglish, then kUtf16, in hex

struct VersionString {
    std::u16string_view key;
    std::u16string_view value;
};

// The version texts are not derived from the numbers in the fixed part; change them together.
constexpr VersionString kStrings[] = {
    {u"CompanyName", u"dralo spa"},
    {u"ProductName", u"KORVALE"},
    {u"FileVersion", u"1.00"},
    {u"ProductVersion", u"1.00"},
    {u"InternalName", u"KORVALE"},
    {u"OriginalFilename", u"KORVALE.exe"},
};

VersionBlock Translation() {
    rt::ByteSink value;
    value.Number<std::uint16_t>(kUsEnglish);
    value.Number<std::uint16_t>(kUtf16);
    return BinaryBlock(u"Translation", value.bytes());
}

VersionBlock StringTable() {
    std::vector<VersionBlock> strings;
    for (const VersionString& string : kStrings) strings.push_back(TextBlock(string.key, string.value));
    return TextTable(kStringTableKey, std::move(strings));
}

}  // namespace

// The translation comes before the strings.
VersionBlock KorvaleVersion() {
    return BinaryBlock(u"VS_VERSION_INFO", EncodeFixedFileInfo(kFixedFileInfo),
                       {
                           BinaryBlock(u"VarFileInfo", {}, {Translation()}),
                           TextTable(u"StringFileInfo", {StringTable()}),
                       });
}

}  // namespace korvale::resources

/*
 * Turns the text of a version file into a version block tree. The text is first split into entries
 * with their line numbers, and each entry is then sorted by key: four fixed keys are set aside,
 * and every other one becomes a string of the table, in file order. Once all four are known to be
 * there, their values are parsed and the tree is put together. Entries and keys are views into the
 * text, which must stay alive until the tree, which owns its data, is built.
 */
#include "tools/resource_maker/version_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "runtime/byte_sink.h"
#include "tools/file_bytes.h"
#include "tools/resource_maker/byte_reader.h"
#include "tools/resource_maker/fixed_file_info.h"

namespace korvale::resources {
namespace {

constexpr std::uint32_t kWindows32 = 4;    // VOS__WINDOWS32
constexpr std::uint32_t kApplication = 1;  // VFT_APP

// These keys are required and feed the fixed part, the translation and the table's name. Any other
// key is taken as a string, so a misspelt one shows up as a missing line.
constexpr std::array<std::string_view, 4> kFixedKeys{"FILEVERSION", "PRODUCTVERSION", "LANGUAGE", "CODEPAGE"};

// Keeps the line number so that a value parsed long after the split can still be reported at its
// place.
struct Entry {
    std::size_t line;
    std::string_view key;
    std::string_view value;
};

[[noreturn]] void Fail(std::size_t line, const std::string& what) {
    throw MalformedFile("line " + std::to_string(line) + ": " + what);
}

[[noreturn]] void FailValue(const Entry& entry, std::string_view form) {
    Fail(entry.line, std::string(entry.key) + " \"" + std::string(entry.value) + "\" is not " + std::string(form));
}

// The KEY=VALUE lines front to back, blank lines and comments left out.
std::vector<Entry> Entries(std::string_view text) {
    std::vector<Entry> entries;
    for (std::size_t line = 1; !text.empty(); ++line) {
        const std::size_t end = text.find('\n');
        // The last line needs its line break too, so a file cut off in the middle of a line is
        // refused.
        if (end == std::string_view::npos) Fail(line, "has no line break at its end");
        const std::string_view content = text.substr(0, end);
        text.remove_prefix(end + 1);
        for (const char c : content) {
            // This also refuses tabs and the carriage return of a Windows line ending, in comments
            // as well as in entries.
            if (c >= 0x20 && c <= 0x7E) continue;
            char byte[8];
            // Going through unsigned char keeps a byte such as 0xE9 at two digits; where char is
            // signed it would otherwise widen to 0xFFFFFFE9 and not fit the buffer.
            std::snprintf(byte, sizeof byte, "0x%02X", unsigned{static_cast<unsigned char>(c)});
            Fail(line, std::string("holds the byte ") + byte + ", which is not printable ASCII");
        }
        // Only a # in the first column starts a comment, and a line of spaces is not blank: it
        // fails below for want of an equals sign.
        if (content.empty() || content.front() == '#') continue;
        const std::size_t equals = content.find('=');
        // The first equals sign divides the line, so A=b=c has the value b=c. An empty key is
        // refused, an empty value is not.
        if (equals == std::string_view::npos || equals == 0) Fail(line, "is not KEY=VALUE");
        entries.push_back({line, content.substr(0, equals), content.substr(equals + 1)});
    }
    return entries;
}

// The whole of `text` as a number in `base` that fits 16 bits.
bool Parse16(std::string_view text, int base, std::uint16_t& value) {
    const char* end = text.data() + text.size();
    // Takes no leading space, sign or 0x prefix, and reports 65536 as out of range. The test of
    // the end pointer refuses trailing text such as 12x.
    const std::from_chars_result result = std::from_chars(text.data(), end, value, base);
    return result.ec == std::errc{} && result.ptr == end;
}

// "a.b.c.d" as a fixed version's two words: a and b, then c and d.
std::array<std::uint32_t, 2> Version(const Entry& entry) {
    std::array<std::uint16_t, 4> parts{};
    std::size_t at = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // The last part runs to the end of the value, so in 1.2.3.4.5 it is 4.5, which does not
        // parse as a number.
        const std::size_t end = i + 1 < parts.size() ? entry.value.find('.', at) : entry.value.size();
        if (end == std::string_view::npos || !Parse16(entry.value.substr(at, end - at), 10, parts[i]))
            FailValue(entry, "four numbers 0 to 65535 joined by dots");
        at = end + 1;
    }
    return {std::uint32_t{parts[0]} << 16 | parts[1], std::uint32_t{parts[2]} << 16 | parts[3]};
}

std::uint16_t FourHexDigits(const Entry& entry) {
    std::uint16_t value = 0;
    // The size is tested as well because the parse alone would accept 409.
    if (entry.value.size() != 4 || !Parse16(entry.value, 16, value)) FailValue(entry, "four hex digits");
    return value;
}

// Widening each character is a full conversion only because the text is ASCII, which Entries has
// made sure of.
std::u16string Utf16(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

using FixedEntries = std::map<std::string_view, Entry>;

// A Win32 application's fixed part, of the file's two versions, with no
// flags and no date.
std::vector<std::uint8_t> FixedPart(const FixedEntries& fixed) {
    // The lookups here and in Root rely on ParseVersionFile having checked that all four keys are
    // present.
    const auto [file_ms, file_ls] = Version(fixed.at("FILEVERSION"));
    const auto [product_ms, product_ls] = Version(fixed.at("PRODUCTVERSION"));
    return EncodeFixedFileInfo({
        .file_version_ms = file_ms,
        .file_version_ls = file_ls,
        .product_version_ms = product_ms,
        .product_version_ls = product_ls,
        .flags_mask = 0,
        .flags = 0,
        .os = kWindows32,
        .type = kApplication,
        .subtype = 0,
        .date_ms = 0,
        .date_ls = 0,
    });
}

// The translation comes before the strings, whose table is named for it.
VersionBlock Root(const FixedEntries& fixed, std::vector<VersionBlock> strings) {
    const std::uint16_t language = FourHexDigits(fixed.at("LANGUAGE"));
    const std::uint16_t code_page = FourHexDigits(fixed.at("CODEPAGE"));
    rt::ByteSink translation;
    translation.Number<std::uint16_t>(language);
    translation.Number<std::uint16_t>(code_page);
    // Eight digits and the NUL. Languages and code pages given as 0409 and 04b0 make 040904B0, in
    // capitals whatever the file uses.
    char table_key[9];
    std::snprintf(table_key, sizeof table_key, "%04X%04X", unsigned{language}, unsigned{code_page});
    return BinaryBlock(u"VS_VERSION_INFO", FixedPart(fixed),
                       {
                           BinaryBlock(u"VarFileInfo", {}, {BinaryBlock(u"Translation", translation.bytes())}),
                           TextTable(u"StringFileInfo", {TextTable(Utf16(table_key), std::move(strings))}),
                       });
}

}  // namespace

VersionBlock ParseVersionFile(std::string_view text) {
    std::set<std::string_view> keys;
    FixedEntries fixed;
    std::vector<VersionBlock> strings;
    for (const Entry& entry : Entries(text)) {
        // Covers string keys as well as the fixed ones, and tells upper from lower case.
        if (!keys.insert(entry.key).second) Fail(entry.line, std::string(entry.key) + " is given a second time");
        if (std::ranges::find(kFixedKeys, entry.key) != kFixedKeys.end())
            fixed.emplace(entry.key, entry);
        else
            strings.push_back(TextBlock(Utf16(entry.key), Utf16(entry.value)));
    }
    for (const std::string_view key : kFixedKeys)
        if (!fixed.contains(key)) throw MalformedFile("no " + std::string(key) + " line");
    return Root(fixed, std::move(strings));
}

VersionBlock ReadVersionFile(const std::filesystem::path& path) {
    const std::vector<std::uint8_t> bytes = tools::ReadFileBytes(path);
    try {
        return ParseVersionFile({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    } catch (const MalformedFile& error) {
        throw MalformedFile(path.string() + ", " + error.what());
    }
}

}  // namespace korvale::resources

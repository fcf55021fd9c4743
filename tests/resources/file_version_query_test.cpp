// What the platform's own file-version query makes of KORVALE.exe.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvale::test {
namespace {

class FileVersionQuery : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::string narrow = KORVALE_EXE;
        const std::wstring path(narrow.begin(), narrow.end());
        DWORD ignored = 0;
        const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
        ASSERT_NE(size, 0u) << "GetFileVersionInfoSizeW failed: " << GetLastError();
        info_.resize(size);
        ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, info_.data())) << GetLastError();
    }

    struct Value {
        const void* data;
        UINT length;
    };
    static std::optional<Value> Query(const std::wstring& sub_block) {
        void* data = nullptr;
        UINT length = 0;
        if (info_.empty() || !VerQueryValueW(info_.data(), sub_block.c_str(), &data, &length)) return std::nullopt;
        return Value{data, length};
    }

    static inline std::vector<BYTE> info_;
};

TEST_F(FileVersionQuery, ReturnsTheFixedInfo) {
    const std::optional<Value> root = Query(L"\\");
    ASSERT_TRUE(root.has_value());
    ASSERT_EQ(root->length, sizeof(VS_FIXEDFILEINFO));
    const auto& fixed = *static_cast<const VS_FIXEDFILEINFO*>(root->data);
    EXPECT_EQ(fixed.dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed.dwStrucVersion, 0x00010000u);
    EXPECT_EQ(fixed.dwFileVersionMS, 0x00010000u);
    EXPECT_EQ(fixed.dwFileVersionLS, 0u);
    EXPECT_EQ(fixed.dwProductVersionMS, 0x00010000u);
    EXPECT_EQ(fixed.dwProductVersionLS, 0u);
    EXPECT_EQ(fixed.dwFileFlagsMask, 0u);
    EXPECT_EQ(fixed.dwFileFlags, 0u);
    EXPECT_EQ(fixed.dwFileOS, static_cast<DWORD>(VOS__WINDOWS32));
    EXPECT_EQ(fixed.dwFileType, static_cast<DWORD>(VFT_APP));
    EXPECT_EQ(fixed.dwFileSubtype, 0u);
    EXPECT_EQ(fixed.dwFileDateMS, 0u);
    EXPECT_EQ(fixed.dwFileDateLS, 0u);
}

TEST_F(FileVersionQuery, OffersOneTranslationUsEnglishInUtf16) {
    const std::optional<Value> translations = Query(L"\\VarFileInfo\\Translation");
    ASSERT_TRUE(translations.has_value());
    ASSERT_EQ(translations->length, 4u) << "one language and code page pair";
    const auto* pair = static_cast<const WORD*>(translations->data);
    EXPECT_EQ(pair[0], 0x0409u);
    EXPECT_EQ(pair[1], 0x04B0u);
}

struct VersionString {
    std::wstring_view name;
    std::wstring_view value;
};

constexpr VersionString kStrings[] = {
    {L"CompanyName", L"dralo spa"},   {L"ProductName", L"KORVALE"},  {L"FileVersion", L"1.00"},
    {L"ProductVersion", L"1.00"},     {L"InternalName", L"KORVALE"}, {L"OriginalFilename", L"KORVALE.exe"},
};

TEST_F(FileVersionQuery, ReturnsTheSixStrings) {
    for (const VersionString& string : kStrings) {
        SCOPED_TRACE(std::string(string.name.begin(), string.name.end()));
        const std::optional<Value> value = Query(L"\\StringFileInfo\\040904B0\\" + std::wstring(string.name));
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(std::wstring_view(static_cast<const wchar_t*>(value->data)), string.value);
    }
}

// The one table is found by its exact language and code page: a query for
// any other pair, or for a string the table does not hold, finds nothing.
TEST_F(FileVersionQuery, FindsNoTableForAnotherLanguageOrCodePage) {
    for (const std::wstring_view sub_block :
         {L"\\StringFileInfo\\040904E4\\CompanyName", L"\\StringFileInfo\\040704B0\\CompanyName",
          L"\\StringFileInfo\\000004B0\\CompanyName", L"\\StringFileInfo\\04090000\\CompanyName",
          L"\\StringFileInfo\\040904B0\\LegalCopyright"}) {
        EXPECT_FALSE(Query(std::wstring(sub_block)).has_value()) << std::string(sub_block.begin(), sub_block.end());
    }
}

}  // namespace
}  // namespace korvale::test

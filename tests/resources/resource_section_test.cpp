// KORVALE.exe's header and resource directory as our own PE reader finds
// them in the built file.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/resources/korvale_exe.h"
#include "tools/resource_maker/pe_checksum.h"

namespace korvale::test {
namespace {

using resources::Resource;
using resources::ResourceTable;

constexpr std::uint32_t kIcon = 3;
constexpr std::uint32_t kIconGroup = 14;
constexpr std::uint32_t kVersion = 16;
constexpr std::uint32_t kNeutral = 0;
constexpr std::uint32_t kUsEnglish = 0x0409;

struct ExpectedResource {
    std::uint32_t type;
    std::uint32_t id;
    std::uint32_t language;
    std::size_t size;
};

constexpr ExpectedResource kResources[] = {
    {kIcon, 30001, kNeutral, 744},
    {kIconGroup, 1, kNeutral, 20},
    {kVersion, 1, kUsEnglish, 524},
};

TEST(ResourceSection, HoldsExactlyTheThreeResourcesByTypeInOrder) {
    const std::vector<Resource>& found = KorvaleExe().resources;
    ASSERT_EQ(found.size(), std::size(kResources));
    for (std::size_t i = 0; i < found.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(found[i].type, kResources[i].type);
        EXPECT_EQ(found[i].id, kResources[i].id);
        EXPECT_EQ(found[i].language, kResources[i].language);
        EXPECT_EQ(found[i].data.size(), kResources[i].size);
        EXPECT_EQ(found[i].code_page, 1200u);
        EXPECT_EQ(found[i].reserved, 0u);
    }
}

// One type table of three entries, then for each type one identifier table
// and one language table of one entry each; none of them named.
TEST(ResourceSection, EveryTableIsStampedWithTheLinkTime) {
    const resources::PeImage& exe = KorvaleExe();
    EXPECT_NE(exe.time_stamp, 0u) << "the linker recorded no link time";
    ASSERT_EQ(exe.resource_tables.size(), 7u);
    for (std::size_t i = 0; i < exe.resource_tables.size(); ++i) {
        SCOPED_TRACE(i);
        const ResourceTable& table = exe.resource_tables[i];
        EXPECT_EQ(table.characteristics, 0u);
        EXPECT_EQ(table.time_stamp, exe.time_stamp);
        EXPECT_EQ(table.major_version, 0u);
        EXPECT_EQ(table.minor_version, 0u);
        EXPECT_EQ(table.named_entries, 0u);
        EXPECT_EQ(table.id_entries, i == 0 ? 3u : 1u);
    }
}

TEST(ResourceSection, HeaderGivesImageVersionOneZeroAndAValidChecksum) {
    const resources::PeImage& exe = KorvaleExe();
    EXPECT_EQ(exe.major_image_version, 1u);
    EXPECT_EQ(exe.minor_image_version, 0u);
    if (exe.checksum != 0) {
        EXPECT_EQ(exe.checksum, resources::PeChecksum(KorvaleExeBytes(), exe.checksum_offset));
    }
}

TEST(ResourceSection, IconImageIsTheWindowIconsImage) {
    const Resource* icon = OnlyResourceOfType(kIcon);
    ASSERT_NE(icon, nullptr);
    const std::vector<std::uint8_t>& file = IconFileBytes();
    ASSERT_EQ(file.size(), 766u);
    EXPECT_TRUE(std::ranges::equal(icon->data, std::span(file).subspan(22)));
    const resources::ByteReader header(icon->data);
    EXPECT_EQ(header.U32(4, "width"), 32u);
    EXPECT_EQ(header.U32(8, "height"), 64u) << "the colour image and the mask together";
}

TEST(ResourceSection, IconGroupNamesTheImageWithItsOwnPlanesAndDepth) {
    const Resource* group = OnlyResourceOfType(kIconGroup);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->data.size(), 20u);
    const resources::ByteReader in(group->data);
    EXPECT_EQ(in.U16(0, "idReserved"), 0u);
    EXPECT_EQ(in.U16(2, "idType"), 1u);
    EXPECT_EQ(in.U16(4, "idCount"), 1u);
    EXPECT_EQ(in.U8(6, "bWidth"), 32u);
    EXPECT_EQ(in.U8(7, "bHeight"), 32u);
    EXPECT_EQ(in.U8(8, "bColorCount"), 16u);
    EXPECT_EQ(in.U8(9, "bReserved"), 0u);
    EXPECT_EQ(in.U16(10, "wPlanes"), 1u);
    EXPECT_EQ(in.U16(12, "wBitCount"), 4u);
    EXPECT_EQ(in.U32(14, "dwBytesInRes"), 744u);
    EXPECT_EQ(in.U16(18, "nID"), 30001u);
}

}  // namespace
}  // namespace korvale::test

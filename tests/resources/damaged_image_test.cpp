// Our PE reader on copies of KORVALE.exe damaged one field at a time: each
// damage is reported as a malformed file, never read past.
#include <gtest/gtest.h>

#include <functional>

#include "runtime/byte_sink.h"
#include "tests/resources/korvale_exe.h"

namespace korvale::test {
namespace {

using resources::PeImage;
using Image = std::vector<std::uint8_t>;

void PutU32(Image& image, std::size_t offset, std::uint32_t value) { rt::PutNumberAt(image, offset, value); }

std::size_t SectionTable(const Image& image) {
    const resources::ByteReader in(image);
    const std::size_t pe = in.U32(0x3C, "e_lfanew");
    return pe + 24 + in.U16(pe + 20, "SizeOfOptionalHeader");
}

struct Damage {
    const char* what;
    std::function<void(Image&, const PeImage&)> apply;
};

const Damage kDamages[] = {
    {"cut inside the DOS header", [](Image& image, const PeImage&) { image.resize(0x3E); }},
    {"new header pointer past the end", [](Image& image, const PeImage&) { PutU32(image, 0x3C, 0xFFFFFF00); }},
    {"cut inside the optional header", [](Image& image, const PeImage& exe) { image.resize(exe.checksum_offset); }},
    {"cut inside the section table", [](Image& image, const PeImage&) { image.resize(SectionTable(image) + 50); }},
    {"cut inside the resource directory",
     [](Image& image, const PeImage& exe) { image.resize(exe.resource_tables[0].file_offset + 20); }},
    {"type table claims 65535 entries",
     [](Image& image, const PeImage& exe) { PutU32(image, exe.resource_tables[0].file_offset + 12, 0xFFFF0000); }},
    {"type entry leads back to the type table",
     [](Image& image, const PeImage& exe) { PutU32(image, exe.resource_tables[0].file_offset + 20, 0x80000000); }},
    {"type entry leads to data, not a table",
     [](Image& image, const PeImage& exe) { PutU32(image, exe.resource_tables[0].file_offset + 20, 0x00000010); }},
    {"resource data address in no section",
     [](Image& image, const PeImage& exe) { PutU32(image, exe.resources[0].data_entry_offset, 0xFFFFFF00); }},
    {"resource data runs past its section",
     [](Image& image, const PeImage& exe) { PutU32(image, exe.resources[0].data_entry_offset + 4, 0x7FFFFFFF); }},
};

TEST(DamagedImage, EveryDamageIsReportedAsMalformed) {
    const PeImage& exe = KorvaleExe();
    ASSERT_FALSE(exe.resource_tables.empty());
    ASSERT_FALSE(exe.resources.empty());
    for (const Damage& damage : kDamages) {
        Image image = KorvaleExeBytes();
        damage.apply(image, exe);
        EXPECT_THROW(resources::ReadPeImage(image), resources::MalformedFile) << damage.what;
    }
}

}  // namespace
}  // namespace korvale::test

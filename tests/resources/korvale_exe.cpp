#include "tests/resources/korvale_exe.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tools/file_bytes.h"

namespace korvale::test {

const std::vector<std::uint8_t>& KorvaleExeBytes() {
    static const std::vector<std::uint8_t> bytes = tools::ReadFileBytes(KORVALE_EXE);
    return bytes;
}

const resources::PeImage& KorvaleExe() {
    static const resources::PeImage image = resources::ReadPeImage(KorvaleExeBytes());
    return image;
}

const std::vector<std::uint8_t>& IconFileBytes() {
    static const std::vector<std::uint8_t> bytes = tools::ReadFileBytes(KORVALE_ICON_FILE);
    return bytes;
}

const resources::Resource* OnlyResourceOfType(std::uint32_t type) {
    const std::vector<resources::Resource>& all = KorvaleExe().resources;
    const auto of_type = [type](const resources::Resource& resource) { return resource.type == type; };
    EXPECT_EQ(std::count_if(all.begin(), all.end(), of_type), 1) << "resources of type " << type;
    const auto found = std::find_if(all.begin(), all.end(), of_type);
    return found == all.end() ? nullptr : &*found;
}

}  // namespace korvale::test

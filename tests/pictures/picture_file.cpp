/*
 * Looks the name up under the KORVALE_RESOURCES directory and returns what tools::ReadFileBytes
 * reads there.
 */
#include "tests/pictures/picture_file.h"

#include <filesystem>

#include "tools/file_bytes.h"

namespace korvale::picture_test {

std::vector<std::uint8_t> ReadPictureFile(const std::string& name) {
    return tools::ReadFileBytes(std::filesystem::path(KORVALE_RESOURCES) / name);
}

}  // namespace korvale::picture_test

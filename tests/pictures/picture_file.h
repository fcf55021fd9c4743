#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace korvale::picture_test {

// The whole of a committed picture file; fails if it cannot be read.
std::vector<std::uint8_t> ReadPictureFile(const std::string& name);

}  // namespace korvale::picture_test

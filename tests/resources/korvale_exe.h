#pragma once

#include <cstdint>
#include <vector>

#include "tools/resource_maker/pe_image.h"

namespace korvale::test {

// The built KORVALE.exe and the window icon file it was made from, read
// once for all tests.
const std::vector<std::uint8_t>& KorvaleExeBytes();
const resources::PeImage& KorvaleExe();
const std::vector<std::uint8_t>& IconFileBytes();

// The one resource of a type; fails the test when there is not exactly one.
const resources::Resource* OnlyResourceOfType(std::uint32_t type);

}  // namespace korvale::test

#pragma once

#include <cstdint>
#include <vector>

#include "tools/picture_generator/canvas.h"

namespace korvale::pictures {

constexpr std::size_t kBmpFileSize = 30054;

// The background picture as a bitmap file: the file header, a 40-byte info
// header, no colour table, and 100 rows of 300 bytes stored bottom-up, each
// pixel blue, green, red.
std::vector<std::uint8_t> EncodeBmp(const Canvas& canvas);

}  // namespace korvale::pictures

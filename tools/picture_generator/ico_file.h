#pragma once

#include <cstdint>
#include <vector>

#include "tools/picture_generator/star_icon.h"

namespace korvale::pictures {

constexpr std::size_t kIcoFileSize = 766;
constexpr std::size_t kIconImageSize = 744;

// The icon's one image, as both the icon file and the executable's icon
// resource hold it: a 40-byte header that counts the mask in its height,
// the 16-colour table, the 4-bit colour image and the mask, all bottom-up.
std::vector<std::uint8_t> EncodeIconImage(const IconPixels& icon);

// The icon file: its directory with the one entry, then the image.
std::vector<std::uint8_t> EncodeIco(const IconPixels& icon);

}  // namespace korvale::pictures

#pragma once

#include <cstdint>

namespace korvale::pictures {

// One pixel's colour, red first as it is written (#RRGGBB); the files store
// the same three bytes blue first.
struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;

    constexpr int Sum() const { return r + g + b; }
};

constexpr Rgb Hex(std::uint32_t rrggbb) {
    return {static_cast<std::uint8_t>(rrggbb >> 16), static_cast<std::uint8_t>(rrggbb >> 8),
            static_cast<std::uint8_t>(rrggbb)};
}

// Channel 0 is red, 1 green, 2 blue.
constexpr int Channel(const Rgb& colour, int channel) {
    return channel == 0 ? colour.r : channel == 1 ? colour.g : colour.b;
}

constexpr Rgb WithChannel(Rgb colour, int channel, int value) {
    const auto byte = static_cast<std::uint8_t>(value);
    (channel == 0 ? colour.r : channel == 1 ? colour.g : colour.b) = byte;
    return colour;
}

}  // namespace korvale::pictures

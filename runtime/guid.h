#pragma once

#include <array>
#include <cstdint>

namespace korvale::rt {

// A 16-byte class or interface identifier, in the platform's usual layout.
struct Guid {
    std::uint32_t data1;
    std::uint16_t data2;
    std::uint16_t data3;
    std::array<std::uint8_t, 8> data4;

    friend constexpr bool operator==(const Guid&, const Guid&) = default;
};

static_assert(sizeof(Guid) == 16);

}  // namespace korvale::rt

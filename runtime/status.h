#pragma once

#include <cstdint>

namespace korvale::rt {

// What a property set or a method returns: negative for failure, zero or
// positive for success.
using Status = std::int32_t;

inline constexpr Status kOk = 0;
// "Unspecified failure", the status a failing object gives when it has no better one.
inline constexpr Status kFail = static_cast<Status>(0x80004005u);

constexpr bool Failed(Status status) { return status < 0; }

}  // namespace korvale::rt

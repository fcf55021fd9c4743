#pragma once

#include <string>
#include <string_view>

namespace korvale::rt {

// The one way from a stored 8-bit text to the 16-bit text that the runtime
// keeps and the windowing layer draws: each byte becomes the character of
// the same value. Stored texts are plain ASCII, so they read the same
// whatever code page the user's system is set to.
inline std::u16string WidenStoredText(std::string_view text) {
    std::u16string wide;
    wide.reserve(text.size());
    for (const char c : text) wide.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
    return wide;
}

}  // namespace korvale::rt

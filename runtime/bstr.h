#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace korvale::rt {

// A 16-bit text laid out as a Caption takes it: a 32-bit count of its bytes,
// the characters, and a 16-bit zero that the count leaves out. Made at
// compile time, so a handler hands over a stored constant and never builds
// a string.
template <std::size_t Length>
struct CountedText {
    std::uint32_t byte_count;
    char16_t chars[Length + 1];
};

// Makes the constant from a literal: MakeCountedText(u"ARIETE").
template <std::size_t N>
consteval CountedText<N - 1> MakeCountedText(const char16_t (&literal)[N]) {
    CountedText<N - 1> text{};
    text.byte_count = static_cast<std::uint32_t>((N - 1) * sizeof(char16_t));
    for (std::size_t i = 0; i < N; ++i) text.chars[i] = literal[i];
    return text;
}

// How a counted text is passed: a view of the stored constant, never a copy.
class Bstr {
public:
    template <std::size_t Length>
    constexpr Bstr(const CountedText<Length>& text)  // NOLINT: implicit on purpose
        : count_(&text.byte_count), chars_(text.chars) {}

    constexpr std::uint32_t byte_count() const { return *count_; }
    constexpr const char16_t* chars() const { return chars_; }
    constexpr std::u16string_view view() const { return {chars_, *count_ / sizeof(char16_t)}; }

private:
    const std::uint32_t* count_;
    const char16_t* chars_;
};

}  // namespace korvale::rt

#pragma once

#include <string>

namespace korvale::rt::win32 {

// The wide window functions take the runtime's 16-bit text as it is.
static_assert(sizeof(wchar_t) == sizeof(char16_t));

inline const wchar_t* WideChars(const std::u16string& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }
inline const wchar_t* WideChars(std::u16string_view text) { return reinterpret_cast<const wchar_t*>(text.data()); }

}  // namespace korvale::rt::win32

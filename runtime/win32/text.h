#pragma once

#include <string>
#include <string_view>

namespace korvale::rt::win32 {

// A stored 8-bit text in the characters the wide window functions take.
std::wstring Widen(std::string_view text);

}  // namespace korvale::rt::win32

/*
 * Converts text in the system's ANSI code page to UTF-16 in two calls, the first only measuring
 * the result; empty text, or text that cannot be converted, gives an empty string.
 */
#include "text.h"

#include <windows.h>

#include <climits>

namespace korvale::rt::win32 {

std::wstring Widen(std::string_view text) {
    if (text.empty() || text.size() > INT_MAX) return {};
    const int length = static_cast<int>(text.size());
    const int wide_length = MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
    if (wide_length <= 0) return {};
    std::wstring wide(static_cast<std::size_t>(wide_length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), length, wide.data(), wide_length);
    return wide;
}

}  // namespace korvale::rt::win32

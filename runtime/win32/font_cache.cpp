#include "runtime/win32/font_cache.h"

#include <algorithm>
#include <climits>

#include "runtime/stored_text.h"
#include "runtime/win32/twips.h"

namespace korvale::rt::win32 {
namespace {

// The attribute bits of the standard font's stored form.
constexpr std::uint8_t kItalic = 0x02;
constexpr std::uint8_t kUnderline = 0x04;
constexpr std::uint8_t kStrikethrough = 0x08;

constexpr int kSizeUnitsPerPoint = 10'000;
constexpr int kPointsPerInch = 72;

// The font as GDI makes it: its size in points at the process's 96 dots an
// inch, and the face left for the platform to match or substitute.
LOGFONTW LogicalFont(const FontDescription& font) {
    LOGFONTW logical{};
    // A negative height asks for the character height, which is what a point size measures.
    logical.lfHeight = -MulDiv(static_cast<int>(std::min<std::uint32_t>(font.size_e4, INT_MAX)),
                               kPixelsPerInch, kPointsPerInch * kSizeUnitsPerPoint);
    logical.lfWeight = font.weight;
    logical.lfItalic = (font.flags & kItalic) ? TRUE : FALSE;
    logical.lfUnderline = (font.flags & kUnderline) ? TRUE : FALSE;
    logical.lfStrikeOut = (font.flags & kStrikethrough) ? TRUE : FALSE;
    logical.lfCharSet = font.charset <= 0xFF ? static_cast<BYTE>(font.charset) : DEFAULT_CHARSET;
    logical.lfOutPrecision = OUT_DEFAULT_PRECIS;
    logical.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    logical.lfQuality = DEFAULT_QUALITY;
    logical.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    // A face too long for the field is left empty, and the platform picks one.
    const std::string_view face = font.face;
    if (face.size() < LF_FACESIZE) std::ranges::copy(WidenStoredText(face), logical.lfFaceName);
    return logical;
}

}  // namespace

HFONT FontCache::Font(const FontDescription& font) {
    const auto found = std::ranges::find(entries_, font, &Entry::description);
    if (found != entries_.end()) return found->font.get();
    const LOGFONTW logical = LogicalFont(font);
    entries_.push_back({font, win32::Font(CreateFontIndirectW(&logical))});
    return entries_.back().font.get();
}

}  // namespace korvale::rt::win32

/*
 * Turns the raw bytes of stored picture files into GDI and USER handles. Both decoders read the
 * header fields through a bounds check, test the lengths and offsets found there against the
 * file's size, and only then hand its bytes to the platform. A file that fails a test gives a null
 * handle, as does a platform call that fails.
 */
#include "runtime/win32/picture_files.h"

#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace korvale::rt::win32 {
namespace {

// A little-endian field or header at its offset, if the file holds all of it.
template <class T>
std::optional<T> FieldAt(Bytes file, std::size_t offset) {
    // The offset is compared first, so that the subtraction cannot wrap round below zero.
    if (offset > file.size() || file.size() - offset < sizeof(T)) return std::nullopt;
    T value;
    std::memcpy(&value, file.data() + offset, sizeof(T));
    return value;
}

constexpr std::uint16_t kBitmapSignature = 0x4D42;  // "BM"

// The info header with as many colour-table entries as a bitmap can have.
struct BitmapInfo {
    BITMAPINFOHEADER header;
    RGBQUAD colours[256];
};

bool IsDecodedDepth(WORD bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

std::uint32_t ColourTableLength(const BITMAPINFOHEADER& header) {
    // Above 8 bits no table is read. Up to 8, a stored count of 0 means a full table: at 4 bits, 1
    // << 4 = 16 entries.
    if (header.biBitCount > 8) return 0;
    return header.biClrUsed != 0 ? header.biClrUsed : 1u << header.biBitCount;
}

// Icon files: a 6-byte directory, then 16-byte entries whose last two
// fields are the image's length and its offset in the file.
constexpr std::size_t kIconDirectoryLength = 6;
constexpr std::size_t kIconEntryLength = 16;
constexpr std::uint16_t kIconType = 1;
constexpr DWORD kIconFormatVersion = 0x00030000;

}  // namespace

Bitmap DecodeBitmapFile(Bytes file) {
    const auto file_header = FieldAt<BITMAPFILEHEADER>(file, 0);
    if (!file_header || file_header->bfType != kBitmapSignature) return {};
    const std::size_t info_offset = sizeof(BITMAPFILEHEADER);
    const auto header = FieldAt<BITMAPINFOHEADER>(file, info_offset);
    if (!header || header->biSize < sizeof(BITMAPINFOHEADER)) return {};
    if (header->biWidth <= 0 || header->biHeight == 0 || header->biPlanes != 1) return {};
    if (header->biCompression != BI_RGB || !IsDecodedDepth(header->biBitCount)) return {};

    const std::uint32_t colour_count = ColourTableLength(*header);
    // This caps the count at 256, so the copy further down fits the fixed table in BitmapInfo.
    if (header->biBitCount <= 8 && colour_count > (1u << header->biBitCount)) return {};
    const std::uint64_t colours_offset = std::uint64_t{info_offset} + header->biSize;
    const std::uint64_t pixels_offset = file_header->bfOffBits;
    if (colours_offset + std::uint64_t{colour_count} * sizeof(RGBQUAD) > pixels_offset) return {};

    // Rows are padded to 4 bytes: 10 pixels of 24 bits are 240 bits, and (240 + 31) / 32 * 4 = 32
    // bytes. In 64 bits, even the largest width and height cannot overflow the product with the
    // rows.
    const std::uint64_t row_length = (std::uint64_t(header->biWidth) * header->biBitCount + 31) / 32 * 4;
    // A negative height marks rows stored from the top down; only its magnitude counts here, and
    // the header passed on keeps the sign.
    const std::uint64_t rows = static_cast<std::uint64_t>(std::llabs(header->biHeight));
    if (pixels_offset > file.size() || row_length * rows > file.size() - pixels_offset) return {};

    BitmapInfo info{};
    info.header = *header;
    // Only the first 40 bytes of a longer header are kept, so its stated size must shrink to
    // match: the platform looks for the colours right after it.
    info.header.biSize = sizeof(BITMAPINFOHEADER);
    std::memcpy(info.colours, file.data() + colours_offset, colour_count * sizeof(RGBQUAD));

    HDC screen = GetDC(nullptr);
    Bitmap bitmap(CreateDIBitmap(screen, &info.header, CBM_INIT, file.data() + pixels_offset,
                                 reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS));
    ReleaseDC(nullptr, screen);
    return bitmap;
}

Icon DecodeIconFile(Bytes file) {
    const auto reserved = FieldAt<std::uint16_t>(file, 0);
    const auto type = FieldAt<std::uint16_t>(file, 2);
    const auto count = FieldAt<std::uint16_t>(file, 4);
    if (!reserved || *reserved != 0 || !type || *type != kIconType || !count || *count == 0) return {};
    const auto length = FieldAt<std::uint32_t>(file, kIconDirectoryLength + 8);
    const auto offset = FieldAt<std::uint32_t>(file, kIconDirectoryLength + 12);
    if (!length || !offset || *length < sizeof(BITMAPINFOHEADER)) return {};
    // The image must start after the whole directory: in a file of 2 images, not before byte 6 +
    // 16 * 2 = 38.
    if (*offset < kIconDirectoryLength + kIconEntryLength * *count) return {};
    if (*offset > file.size() || *length > file.size() - *offset) return {};

    // The call takes the image as writable memory; it gets a copy of its own.
    const Bytes stored = file.subspan(*offset, *length);
    std::vector<BYTE> image(stored.begin(), stored.end());
    return Icon(CreateIconFromResourceEx(image.data(), *length, TRUE, kIconFormatVersion, 0, 0,
                                         LR_DEFAULTCOLOR));
}

}  // namespace korvale::rt::win32

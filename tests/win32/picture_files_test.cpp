/*
 * Runs stored picture files through the cache and the two decoders, and holds the results against
 * the tests' own reading of the same bytes. The cache tests draw a returned bitmap onto a Canvas,
 * or compare handles to tell a shared bitmap from a separate one. The damage tests change one
 * thing in a fresh copy of a good file and expect a null handle.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "runtime/win32/picture_cache.h"
#include "runtime/win32/picture_files.h"
#include "tests/win32/pictures.h"
#include "tests/win32/screen_capture.h"

// Decoding the stored picture files, and sharing one bitmap among the
// controls that store the same file.
namespace korvale::test {
namespace {

using rt::win32::PictureCache;

// Only borrows the bitmap. It is deselected before the temporary DC goes, because a bitmap can be
// in just one DC at a time and cannot be deleted while selected.
PixelGrid PixelsOf(const rt::win32::Picture& picture) {
    const Canvas canvas(picture.size.cx, picture.size.cy);
    HDC source = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(source, picture.bitmap);
    BitBlt(canvas.dc(), 0, 0, picture.size.cx, picture.size.cy, source, 0, 0, SRCCOPY);
    SelectObject(source, previous);
    DeleteDC(source);
    return canvas.Pixels();
}

TEST(PictureCacheTest, TheBackgroundDecodesToItsOwnPixelsAtItsOwnSize) {
    const std::vector<std::uint8_t> file = ReadResource("background.bmp");
    PictureCache cache;
    const rt::win32::Picture picture = cache.Find(file);
    ASSERT_NE(picture.bitmap, nullptr);
    EXPECT_EQ(picture.size.cx, 100);
    EXPECT_EQ(picture.size.cy, 100);
    EXPECT_EQ(PixelsOf(picture).pixels, BackgroundPixels(file).pixels);
}

TEST(PictureCacheTest, CopiesOfOneFileShareOneBitmapAndOtherFilesGetTheirOwn) {
    const std::vector<std::uint8_t> file = ReadResource("background.bmp");
    const std::vector<std::uint8_t> copy = file;
    std::vector<std::uint8_t> other = file;
    other.back() ^= 0xFF;  // the top right pixel's red
    PictureCache cache;
    const HBITMAP first = cache.Find(file).bitmap;
    EXPECT_EQ(cache.Find(copy).bitmap, first);
    EXPECT_NE(cache.Find(other).bitmap, first);
    EXPECT_EQ(cache.Find(other).bitmap, cache.Find(other).bitmap);
}

// A file cut or changed so that it breaks its own layout decodes to
// nothing, and is never read past its end.
TEST(PictureFilesTest, FilesThatBreakTheirLayoutDecodeToNothing) {
    struct Damage {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> apply;
    };
    // The headers take 14 + 40 = 54 bytes, so a file of 53 lacks the last one. Byte 12 is the
    // third byte of the little-endian row offset at 10; setting it to 1 makes the offset at least
    // 65536, in a file of about 30,000 bytes (100 x 100 x 3).
    const std::vector<Damage> bitmap_damage{
        {"cut inside the headers", [](auto& file) { file.resize(53); }},
        {"one byte short of its rows", [](auto& file) { file.pop_back(); }},
        {"not a bitmap file", [](auto& file) { file[1] = 'X'; }},
        {"rows said to begin past the end", [](auto& file) { file[12] = 0x01; }},
        {"a colour table over its rows", [](auto& file) { file[28] = 8; }},
        {"compressed", [](auto& file) { file[30] = 1; }},
    };
    for (const Damage& damage : bitmap_damage) {
        std::vector<std::uint8_t> file = ReadResource("background.bmp");
        damage.apply(file);
        EXPECT_EQ(rt::win32::DecodeBitmapFile(file), nullptr) << damage.what;
    }

    // The image offset is the four bytes at 18. With 0x10 in byte 19 it is at least 4096; with 6
    // in byte 18 it points into the 6 + 16 = 22 bytes of the directory.
    const std::vector<Damage> icon_damage{
        {"cut inside the image", [](auto& file) { file.pop_back(); }},
        {"an image said to lie past the end", [](auto& file) { file[19] = 0x10; }},
        {"an image said to overlap the directory", [](auto& file) { file[18] = 6; }},
        {"not an icon file", [](auto& file) { file[2] = 2; }},
    };
    for (const Damage& damage : icon_damage) {
        std::vector<std::uint8_t> file = ReadResource("star.ico");
        damage.apply(file);
        EXPECT_EQ(rt::win32::DecodeIconFile(file), nullptr) << damage.what;
    }
    // The untouched file must decode, or the nulls above would prove nothing.
    EXPECT_NE(rt::win32::DecodeIconFile(ReadResource("star.ico")), nullptr);
}

}  // namespace
}  // namespace korvale::test

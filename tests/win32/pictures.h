#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// The two picture files from resources/, and the test's own reading of
// their pixels, to hold what the window shows against.
namespace korvale::test {

std::vector<std::uint8_t> ReadResource(const std::string& name);

// Pixels as GDI gives colours (0x00BBGGRR), row by row from the top.
struct PixelGrid {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;

    // Throws std::out_of_range past the last pixel, so a capture smaller than meant fails the test cleanly.
    COLORREF At(int x, int y) const { return pixels.at(static_cast<std::size_t>(y * width + x)); }
};

// The background picture: 24 bits a pixel, rows stored bottom-up.
PixelGrid BackgroundPixels(const std::vector<std::uint8_t>& bmp);
// The icon's one image: 4 bits a pixel into its 16-colour table, rows bottom-up.
PixelGrid IconPixels(const std::vector<std::uint8_t>& ico);

}  // namespace korvale::test

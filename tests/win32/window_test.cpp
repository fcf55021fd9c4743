/*
 * Checks the freshly opened window from outside, by asking the system for its styles, rectangles,
 * icons and fonts, and by reading the pixels it shows. The fixture opens the window before each
 * test and supplies the stored values that many of the results are held against. The other
 * expected values, such as the title and the client size, are written out here.
 */
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "tests/win32/form1_window_fixture.h"
#include "tests/win32/pictures.h"
#include "tests/win32/screen_capture.h"

// The window as it opens: its title bar, its place and size, its icon, and
// its buttons as child windows.
namespace korvale::test {
namespace {

using WindowTest = Form1WindowTest;

constexpr std::array<const char*, 13> kButtons{"Command1", "Command2",  "Command3",  "Command4", "Command5",
                                               "Command6", "Command7",  "Command8",  "Command9", "Command10",
                                               "Command11", "Command12", "Command13"};

TEST_F(WindowTest, TitleBarReadsTheCaptionAndOffersNoMaximiseButton) {
    wchar_t title[64] = {};
    GetWindowTextW(window, title, 64);
    EXPECT_EQ(std::wstring(title), L"SEGNI ZODIACALI");

    const LONG style = GetWindowLongW(window, GWL_STYLE);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_TRUE(style & WS_SYSMENU);    // the control menu, and closing from the title bar
    EXPECT_TRUE(style & WS_THICKFRAME);  // a sizable frame
}

// The size and the place are both those of the client area, so its corner is converted to screen
// coordinates; the frame's own position would differ by the border and title bar.
TEST_F(WindowTest, ClientAreaIsTheStoredOneAtTheStoredPlace) {
    RECT client;
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 274);
    EXPECT_EQ(client.bottom, 290);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    EXPECT_EQ(origin.x, 345);
    EXPECT_EQ(origin.y, 255);
}

TEST_F(WindowTest, BigAndSmallIconShowTheStarIconPixelForPixel) {
    const PixelGrid expected = IconPixels(IconFile());
    // Everything below draws at 32 x 32, so a picture of another width could not be compared.
    ASSERT_EQ(expected.width, 32);
    for (const WPARAM which : {ICON_BIG, ICON_SMALL}) {
        // The window keeps ownership of an icon it returns this way, so the test must not destroy
        // it.
        const auto icon = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, which, 0));
        ASSERT_NE(icon, nullptr) << "icon " << which;
        const Canvas canvas(32, 32);
        RECT all{0, 0, 32, 32};
        FillRect(canvas.dc(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        // Draws the icon through its mask, while the expected grid holds the colour image alone; a
        // pixel the mask left white or inverted would show as a difference.
        DrawIconEx(canvas.dc(), 0, 0, icon, 32, 32, 0, nullptr, DI_NORMAL);
        EXPECT_EQ(canvas.Pixels().pixels, expected.pixels) << "icon " << which;
    }
}

TEST_F(WindowTest, EveryButtonIsAChildWindowAtItsStoredRectangleInTheTabOrder) {
    for (const char* name : kButtons) {
        HWND button = ButtonWindow(name);
        ASSERT_NE(button, nullptr) << name;
        RECT rect;
        GetWindowRect(button, &rect);
        // A RECT is passed as two points, its top left and bottom right corners, to turn screen
        // coordinates into the form's client coordinates.
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
        const RECT stored = StoredPixelRect(name);
        EXPECT_EQ(rect.left, stored.left) << name;
        EXPECT_EQ(rect.top, stored.top) << name;
        EXPECT_EQ(rect.right, stored.right) << name;
        EXPECT_EQ(rect.bottom, stored.bottom) << name;
        // This shows only that Tab may stop at the button; the order itself is walked in
        // input_test.cpp.
        EXPECT_TRUE(GetWindowLongW(button, GWL_STYLE) & WS_TABSTOP) << name;
    }
}

// Inside its focus rectangle each button shows its caption whole, centred
// top to bottom and clear of the edges: a sign button's in two lines broken
// at a run of spaces, "CHIUDI" in one.
TEST_F(WindowTest, EveryCaptionShowsWholeOnItsButtonBrokenAtSpaces) {
    // The focus rectangle is one pixel thick and starts 3 pixels in, so 4 is the first row or
    // column inside it.
    constexpr int kInside = 4;
    const PixelGrid shot = CaptureClient(window);
    for (const char* name : kButtons) {
        const PixelGrid face = Crop(shot, StoredPixelRect(name));
        std::vector<bool> inked;  // the rows inside that hold a dark pixel
        for (int y = kInside; y < face.height - kInside; ++y) {
            bool dark = false;
            for (int x = kInside; x < face.width - kInside; ++x) {
                const COLORREF pixel = face.At(x, y);
                // Dark means an average below 128 over the three channels: black sums to 0 and
                // counts, a light grey of 192 sums to 576 and does not.
                dark = dark || GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) < 3 * 128;
            }
            inked.push_back(dark);
        }
        // Stops the test here, because front and back below may not be called on an empty vector.
        ASSERT_FALSE(inked.empty()) << name << ": no rows inside the focus rectangle";
        int lines = 0;
        // Counts the rows where ink begins, so each unbroken run is one line: rows 0 1 1 0 1 give
        // 2. A letter with a gap in its height, such as a dotted i, would add a line if no
        // neighbour filled the gap.
        for (std::size_t row = 0; row < inked.size(); ++row) lines += inked[row] && (row == 0 || !inked[row - 1]);
        EXPECT_EQ(lines, std::string_view(name) == "Command13" ? 1 : 2) << name;
        EXPECT_FALSE(inked.front()) << name << ": the caption reaches the top edge";
        EXPECT_FALSE(inked.back()) << name << ": the caption reaches the bottom edge";
    }
}

TEST_F(WindowTest, ButtonsShowTheEightPointSansSerifFace) {
    for (const char* name : kButtons) {
        const auto font = reinterpret_cast<HFONT>(SendMessageW(ButtonWindow(name), WM_GETFONT, 0, 0));
        // A control that was never given a font answers null, meaning it uses the system font.
        ASSERT_NE(font, nullptr) << name;
        LOGFONTW logical{};
        GetObjectW(font, sizeof logical, &logical);
        EXPECT_EQ(std::wstring(logical.lfFaceName), L"MS Sans Serif") << name;
        // 8 x 96 / 72 is 10.67, rounded to 11; the sign means character height, as in the font the
        // expected button faces are drawn with.
        EXPECT_EQ(logical.lfHeight, -11) << name << ": 8 points at 96 dots an inch";
        EXPECT_EQ(logical.lfWeight, FW_NORMAL) << name;
    }
}

}  // namespace
}  // namespace korvale::test

#include <algorithm>
#include <array>
#include <set>
#include <string_view>

#include "tests/win32/form1_window_fixture.h"
#include "tests/win32/pictures.h"
#include "tests/win32/screen_capture.h"

// What the client area shows at the stored size: the tiles' starry field
// and the faint line of picture row 55, the labels whole in front of them,
// and nothing of the window's own background, the frame's gold or the photograph.
namespace korvale::test {
namespace {

using ClientAreaTest = Form1WindowTest;

constexpr COLORREF kWindowBackground = RGB(0x01, 0x00, 0x42);

bool Inside(int x, int y, const RECT& rect) {
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

// The places where a child window or a label stands in front of the tiles.
std::vector<RECT> InFrontOfTheTiles(bool with_labels) {
    std::vector<RECT> rects;
    for (const char* name : {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7",
                             "Command8", "Command9", "Command10", "Command11", "Command12", "Command13"})
        rects.push_back(Form1WindowTest::StoredPixelRect(name));
    if (with_labels)
        for (const char* name : {"Label1", "Label2", "Label3"})
            rects.push_back(Form1WindowTest::StoredPixelRect(name));
    return rects;
}

bool Covered(int x, int y, const std::vector<RECT>& rects) {
    for (const RECT& rect : rects)
        if (Inside(x, y, rect)) return true;
    return false;
}

TEST_F(ClientAreaTest, NoPixelOfTheWindowsOwnBackgroundShowsAtTheStoredSize) {
    const PixelGrid shot = CaptureClient(window);
    ASSERT_EQ(shot.width, 274);
    ASSERT_EQ(shot.height, 290);
    EXPECT_EQ(std::ranges::count(shot.pixels, kWindowBackground), 0);
}

TEST_F(ClientAreaTest, NoPixelOfTheFramesGoldBandsOrOfThePhotographShows) {
    // The colours of the picture's lower right (bands and photograph) that
    // its shown rows 0 to 55 do not also hold.
    const PixelGrid picture = BackgroundPixels(TileFile());
    std::set<COLORREF> shown;
    std::set<COLORREF> hidden;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) (y <= 55 ? shown : hidden).insert(picture.At(x, y));
    std::erase_if(hidden, [&](COLORREF colour) { return shown.contains(colour); });
    ASSERT_GT(hidden.size(), 500u);

    const PixelGrid shot = CaptureClient(window);
    const std::vector<RECT> buttons = InFrontOfTheTiles(false);
    int showing = 0;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x)
            if (!Covered(x, y, buttons) && hidden.contains(shot.At(x, y))) {
                if (showing++ == 0) ADD_FAILURE() << "a hidden colour shows at " << x << "," << y;
            }
    EXPECT_EQ(showing, 0);
}

TEST_F(ClientAreaTest, TheLineOfPictureRow55ShowsOnClientRows55To279FromEachTilesX35On) {
    const PixelGrid picture = BackgroundPixels(TileFile());
    const PixelGrid shot = CaptureClient(window);
    const std::vector<RECT> in_front = InFrontOfTheTiles(true);
    // The columns where one tile of the row shows alone, from its x = 35 on.
    struct Columns {
        int tile_left;
        int first;
        int last;
    };
    constexpr std::array<Columns, 3> kAlone{{{0, 35, 95}, {96, 131, 191}, {192, 227, 273}}};

    for (const int row : {55, 111, 167, 223, 279}) {
        int checked = 0;
        for (const Columns& columns : kAlone)
            for (int x = columns.first; x <= columns.last; ++x) {
                if (Covered(x, row, in_front)) continue;
                ++checked;
                EXPECT_EQ(shot.At(x, row), picture.At(x - columns.tile_left, 55)) << "at " << x << "," << row;
            }
        EXPECT_GT(checked, 0) << "row " << row;
    }
}

TEST_F(ClientAreaTest, EachLabelShowsWholeInFrontOfTheTiles) {
    struct LabelLook {
        const char* name;
        std::u16string_view text;
        COLORREF colour;
    };
    constexpr std::array<LabelLook, 3> kLabels{{
        {"Label1", u"DATA DI NASCITA", RGB(0, 0, 255)},
        {"Label2", u"SEGNO ZODICALE", RGB(0, 0, 255)},
        {"Label3", u"", RGB(255, 0, 0)},
    }};
    const PixelGrid shot = CaptureClient(window);
    for (const LabelLook& label : kLabels) {
        const RECT rect = StoredPixelRect(label.name);
        const PixelGrid expected = ExpectedLabel({rect.right - rect.left, rect.bottom - rect.top}, label.text,
                                                 label.colour);
        EXPECT_EQ(std::ranges::count(expected.pixels, label.colour) > 0, !label.text.empty()) << label.name;
        EXPECT_EQ(Crop(shot, rect).pixels, expected.pixels) << label.name;
    }
}

}  // namespace
}  // namespace korvale::test

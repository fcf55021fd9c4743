#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "runtime/bstr.h"
#include "tests/win32/form1_window_fixture.h"
#include "tests/win32/screen_capture.h"

// A repaint of a part leaves the window as a repaint of the whole would:
// the parts a change or an uncovering repaints, each alone, add up to the
// full picture, and a button face redrawn as it is pressed or the focus
// moves shows the look of its new state.
namespace korvale::test {
namespace {

using RepaintTest = Form1WindowTest;

constexpr COLORREF kScribble = RGB(255, 0, 255);  // a colour the window never shows
constexpr COLORREF kRed = RGB(255, 0, 0);

SIZE SizeOf(const RECT& rect) { return {rect.right - rect.left, rect.bottom - rect.top}; }

// Draws over the window's pixels without telling it, as something dragged
// across it would leave them, so that only a repaint can put them right.
void Scribble(HWND window, const RECT& rect) {
    HDC dc = GetDC(window);
    SetDCBrushColor(dc, kScribble);
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    ReleaseDC(window, dc);
}

TEST_F(RepaintTest, PartsRepaintedEachAloneAddUpToAFullRepaint) {
    const RECT label1 = StoredPixelRect("Label1");
    const RECT label2 = StoredPixelRect("Label2");
    struct Part {
        const char* what;
        RECT rect;
    };
    // The tiles, 100 pixels square, stand every 96 pixels across and 56 down,
    // each later one over the one before.
    const std::array<Part, 5> parts{{
        {"the four pixels where four tiles meet", {95, 55, 97, 57}},
        {"a strip across the whole width, through a row of buttons", {0, 100, 274, 104}},
        {"a block across Label2's top left corner",
         {label2.left - 10, label2.top - 5, label2.left + 30, label2.top + 10}},
        {"Label1 and a rim of tiles around it", {label1.left - 3, label1.top - 3, label1.right + 3, label1.bottom + 3}},
        {"the bottom right corner", {260, 280, 274, 290}},
    }};
    for (const Part& part : parts) {
        Scribble(window, part.rect);
        ASSERT_GT(std::ranges::count(Crop(CaptureClient(window), part.rect).pixels, kScribble), 0) << part.what;
        InvalidateRect(window, &part.rect, FALSE);
        UpdateWindow(window);
    }
    // Label3's new caption repaints just its rectangle.
    static constexpr auto kName = rt::MakeCountedText(u"SAGITTARIO");
    rt::Label* label = form->ControlNamed<rt::Label>("Label3");
    ASSERT_NE(label, nullptr);
    label->SetCaption(kName);
    label->Release();
    PumpUntil([] { return true; });
    const PixelGrid in_parts = CaptureClient(window);

    InvalidateRect(window, nullptr, FALSE);
    const PixelGrid whole = CaptureClient(window);
    const RECT label3 = StoredPixelRect("Label3");
    EXPECT_EQ(Crop(whole, label3).pixels, ExpectedLabel(SizeOf(label3), u"SAGITTARIO", kRed).pixels);
    EXPECT_EQ(std::ranges::count(whole.pixels, kScribble), 0);
    EXPECT_EQ(in_parts.pixels, whole.pixels);
}

// Command1 starts with the focus. A press on Command2 sinks it and takes the
// focus; the release raises it again with the focus kept; Tab moves the
// focus on to Command3.
TEST_F(RepaintTest, AButtonFaceShowsTheLookOfEachStateItIsRedrawnIn) {
    struct Step {
        const char* what;
        std::function<void(RepaintTest&)> act;
        ButtonState command1;
        ButtonState command2;
    };
    const POINT command2 = Centre(StoredPixelRect("Command2"));
    const std::array<Step, 4> steps{{
        {"at the start", [](RepaintTest&) {}, {false, true}, {false, false}},
        {"the mouse button down on Command2",
         [&](RepaintTest& test) {
             test.MouseDown(command2);
             EXPECT_TRUE(test.PumpUntil([&] {
                 return SendMessageW(test.ButtonWindow("Command2"), BM_GETSTATE, 0, 0) & BST_PUSHED;
             }));
         },
         {false, false}, {true, true}},
        {"the mouse button let go", [](RepaintTest& test) { test.MouseUp(); }, {false, false}, {false, true}},
        {"Tab",
         [](RepaintTest& test) {
             test.Press({VK_TAB});
             EXPECT_TRUE(test.PumpUntilReleased(1));
         },
         {false, false}, {false, false}},
    }};
    for (const Step& step : steps) {
        step.act(*this);
        const PixelGrid shot = CaptureClient(window);
        for (const auto& [name, state] : {std::pair{"Command1", step.command1}, std::pair{"Command2", step.command2}}) {
            const RECT rect = StoredPixelRect(name);
            const std::string caption(Stored(name).caption.value_or(""));
            const std::u16string wide(caption.begin(), caption.end());
            EXPECT_EQ(Crop(shot, rect).pixels, ExpectedButtonFace(SizeOf(rect), wide, state).pixels)
                << name << " " << step.what;
        }
    }
    EXPECT_EQ(Label3Text(), u"TORO");
    EXPECT_EQ(GetFocus(), ButtonWindow("Command3"));
}

}  // namespace
}  // namespace korvale::test

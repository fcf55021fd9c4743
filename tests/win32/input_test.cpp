#include <algorithm>
#include <array>
#include <functional>
#include <ostream>
#include <string_view>

#include "runtime/bstr.h"
#include "tests/win32/form1_window_fixture.h"
#include "tests/win32/screen_capture.h"

// Real clicks and keys: the sign buttons write their names, Tab walks the
// buttons, a click anywhere but on a button does nothing, and each way of
// closing the window ends the message loop.
namespace korvale::test {
namespace {

using InputTest = Form1WindowTest;

constexpr COLORREF kRed = RGB(255, 0, 0);

SIZE SizeOf(const RECT& rect) { return {rect.right - rect.left, rect.bottom - rect.top}; }

TEST_F(InputTest, EachSignButtonClickedShowsItsNameInRedInLabel3) {
    struct Sign {
        const char* button;
        std::u16string_view name;
    };
    constexpr std::array<Sign, 12> kSigns{{
        {"Command1", u"ARIETE"},     {"Command2", u"TORO"},        {"Command3", u"GEMELLI"},
        {"Command4", u"CANCRO"},     {"Command5", u"LEONE"},       {"Command6", u"VERGINE"},
        {"Command7", u"BILANCIA"},   {"Command8", u"SCORPIONE"},   {"Command9", u"SAGITTARIO"},
        {"Command10", u"CAPRICORNO"}, {"Command12", u"ACQUARIO"},  {"Command11", u"PESCI"},
    }};
    const RECT label3 = StoredPixelRect("Label3");
    for (const Sign& sign : kSigns) {
        Click(Centre(StoredPixelRect(sign.button)));
        EXPECT_EQ(Label3Text(), sign.name) << sign.button;
        const PixelGrid expected = ExpectedLabel(SizeOf(label3), sign.name, kRed);
        EXPECT_GT(std::ranges::count(expected.pixels, kRed), 0);
        EXPECT_EQ(Crop(CaptureClient(window), label3).pixels, expected.pixels) << sign.button;
    }
    EXPECT_EQ(global_slot, nullptr);
}

TEST_F(InputTest, ACaptionSetOnLabel3RepaintsJustThatLabel) {
    static constexpr auto kName = rt::MakeCountedText(u"TORO");
    RECT pending;
    ASSERT_FALSE(GetUpdateRect(window, &pending, FALSE));
    rt::Label* label = form->ControlNamed<rt::Label>("Label3");
    ASSERT_NE(label, nullptr);
    label->SetCaption(kName);
    label->Release();
    ASSERT_TRUE(GetUpdateRect(window, &pending, FALSE));
    const RECT label3 = StoredPixelRect("Label3");
    EXPECT_TRUE(EqualRect(&pending, &label3));
}

TEST_F(InputTest, TabFromCommand1WalksTheButtonsInTabOrderAndWraps) {
    ASSERT_EQ(GetFocus(), ButtonWindow("Command1"));
    for (const char* next : {"Command2", "Command3", "Command4", "Command5", "Command6", "Command7", "Command8",
                             "Command9", "Command10", "Command11", "Command12", "Command13", "Command1"}) {
        Press({VK_TAB});
        ASSERT_TRUE(PumpUntilReleased(1));
        EXPECT_EQ(GetFocus(), ButtonWindow(next)) << "Tab should have moved to " << next;
    }
}

TEST_F(InputTest, AClickOnALabelATileOrTheBareWindowChangesNothing) {
    // The tiles reach 292 x 380 pixels; a larger window shows its own background beyond them.
    RECT frame;
    GetWindowRect(window, &frame);
    SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left + 160, frame.bottom - frame.top + 130,
                 SWP_NOMOVE | SWP_NOZORDER);
    PumpUntil([] { return true; });
    const POINT bare{400, 100};
    EXPECT_EQ(CaptureClient(window).At(bare.x, bare.y), RGB(0x01, 0x00, 0x42));

    struct Spot {
        const char* what;
        POINT point;
    };
    const std::array<Spot, 5> spots{{
        {"Label1", Centre(StoredPixelRect("Label1"))},
        {"Label2", Centre(StoredPixelRect("Label2"))},
        {"Label3", Centre(StoredPixelRect("Label3"))},
        {"a tile", {4, 100}},
        {"the bare window", bare},
    }};
    HWND focus = GetFocus();
    for (const Spot& spot : spots) {
        MoveTo(spot.point);
        const PixelGrid before = CaptureClient(window);
        Click(spot.point);
        EXPECT_EQ(CaptureClient(window).pixels, before.pixels) << spot.what;
        EXPECT_EQ(GetFocus(), focus) << spot.what;
        EXPECT_EQ(Label3Text(), u"") << spot.what;
        EXPECT_TRUE(form->loaded()) << spot.what;
    }
    EXPECT_EQ(global_slot, nullptr);
}

// The dialog manager turns Enter and Esc into the commands of the dialog
// ids IDOK and IDCANCEL. Enter and Space press the focused button, as on
// any push button; Esc presses none, and neither key passes for CHIUDI.
TEST_F(InputTest, EnterAndSpacePressTheFocusedButtonAndEscNone) {
    Press({VK_ESCAPE});
    ASSERT_TRUE(PumpUntilReleased(1));
    EXPECT_EQ(Label3Text(), u"");
    Press({VK_RETURN});
    ASSERT_TRUE(PumpUntilReleased(1));
    EXPECT_EQ(Label3Text(), u"ARIETE") << "the focus starts on Command1";
    Press({VK_TAB});
    Press({VK_SPACE});
    ASSERT_TRUE(PumpUntilReleased(1));
    EXPECT_EQ(Label3Text(), u"TORO");
    EXPECT_TRUE(form->loaded());
    EXPECT_TRUE(IsWindow(window));
    EXPECT_EQ(global_slot, nullptr);
}

// The second press of a double-click is a press of its own, as on the
// platform's own push buttons: the button shows pushed while it is held, and
// its release runs the handler again inside the button, and nothing outside.
TEST_F(InputTest, TheSecondPressOfADoubleClickIsAPressOfItsOwn) {
    static constexpr auto kNothing = rt::MakeCountedText(u"");
    struct SecondRelease {
        const char* where;
        bool inside;
        std::u16string_view label3;
    };
    constexpr std::array<SecondRelease, 2> kReleases{{{"inside", true, u"TORO"}, {"outside", false, u""}}};
    const RECT command2 = StoredPixelRect("Command2");
    const HWND button = ButtonWindow("Command2");
    const POINT outside{4, 100};  // on a tile
    for (const SecondRelease& release : kReleases) {
        MoveTo(Centre(command2));
        const PixelGrid at_rest = Crop(CaptureClient(window), command2);
        const int double_clicks = DoubleClicks();
        MouseButtons({MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, MOUSEEVENTF_LEFTDOWN});
        ASSERT_TRUE(PumpUntil([&] { return DoubleClicks() > double_clicks; }))
            << "the two presses, well inside the double-click time, were no double-click";
        EXPECT_EQ(Label3Text(), u"TORO") << "the first press";
        EXPECT_EQ(GetCapture(), button) << release.where;
        EXPECT_TRUE(SendMessageW(button, BM_GETSTATE, 0, 0) & BST_PUSHED) << release.where;
        EXPECT_TRUE(Crop(CaptureClient(window), command2).pixels != at_rest.pixels) << "no pushed look";

        rt::Label* label = form->ControlNamed<rt::Label>("Label3");
        ASSERT_NE(label, nullptr);
        label->SetCaption(kNothing);
        label->Release();
        if (!release.inside) MoveTo(outside);
        MouseButtons({MOUSEEVENTF_LEFTUP});
        ASSERT_TRUE(PumpUntilReleased(1));
        EXPECT_EQ(Label3Text(), release.label3) << release.where;
        EXPECT_EQ(GetCapture(), nullptr) << release.where;
        EXPECT_FALSE(SendMessageW(button, BM_GETSTATE, 0, 0) & BST_PUSHED) << release.where;
    }
    EXPECT_TRUE(form->loaded());
    EXPECT_EQ(global_slot, nullptr);
}

// Each way the window can be closed, and whether the program's own code runs on it.
struct CloseRoad {
    const char* name;
    std::function<void(Form1WindowTest&, HWND)> close;
    bool runs_the_close_handler;
};

void PrintTo(const CloseRoad& road, std::ostream* os) { *os << road.name; }

class CloseTest : public Form1WindowTest, public ::testing::WithParamInterface<CloseRoad> {
public:
    void Close() { GetParam().close(*this, window); }
};

TEST_P(CloseTest, UnloadsTheWindowAndEndsTheMessageLoop) {
    const HWND closed = window;
    Close();
    ASSERT_TRUE(PumpUntil([this] { return quit; }));
    EXPECT_FALSE(form->loaded());
    EXPECT_FALSE(application.AnyLoaded());
    EXPECT_FALSE(IsWindow(closed));
    EXPECT_EQ(global_slot != nullptr, GetParam().runs_the_close_handler);
    EXPECT_EQ(Label3Text(), u"");
}

INSTANTIATE_TEST_SUITE_P(
    Roads, CloseTest,
    ::testing::Values(
        CloseRoad{"AltF4", [](Form1WindowTest& test, HWND) { test.Press({VK_MENU, VK_F4}); }, false},
        // What the title bar's close button and the control menu's Close send.
        CloseRoad{"TitleBarClose", [](Form1WindowTest&, HWND window) {
                      PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
                  }, false},
        CloseRoad{"Chiudi", [](Form1WindowTest& test, HWND) {
                      test.Click(Form1WindowTest::Centre(Form1WindowTest::StoredPixelRect("Command13")));
                  }, true}),
    [](const ::testing::TestParamInfo<CloseRoad>& road) { return std::string(road.param.name); });

}  // namespace
}  // namespace korvale::test

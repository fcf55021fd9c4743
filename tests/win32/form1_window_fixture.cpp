/*
 * Drives Form1 in a real window through injected mouse and keyboard input. SetUp passes the layout
 * through its stored encoding, loads the form and finds its window by title; the input helpers
 * queue events with SendInput, and PumpUntil takes the resulting messages and delivers them on the
 * same thread. A message hook counts releases as they leave the queue, which is how Click and
 * MouseUp know that their input arrived. MouseDown and Press return without waiting for theirs, so
 * a test has to pump afterwards.
 */
#include "tests/win32/form1_window_fixture.h"

#include <vector>

#include "runtime/description/description_reader.h"
#include "runtime/description/description_writer.h"
#include "runtime/win32/win32_windowing.h"
#include "tests/win32/pictures.h"

namespace korvale::test {
namespace {

// Bounds one PumpUntil call, so a condition that never comes true gives false instead of a hung
// test run.
constexpr DWORD kHangBoundMs = 10'000;

rt::FormDescription LayoutWithPictures() {
    return Form1Layout({.icon = Form1WindowTest::IconFile(), .tile = Form1WindowTest::TileFile()});
}

// Form1 as the start entry gets it: the layout in its stored encoding.
const std::vector<std::uint8_t>& StoredDescription() {
    static const std::vector<std::uint8_t> stored = rt::WriteDescription(LayoutWithPictures());
    return stored;
}

void Send(std::vector<INPUT> inputs) {
    const UINT sent = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    // A shortfall is a fatal failure, but the assertion leaves only this function; the caller
    // still goes on to its wait.
    ASSERT_EQ(sent, inputs.size());
}

// Button transitions leave the point at its default: without MOUSEEVENTF_MOVE the button acts
// where the pointer already is.
INPUT Mouse(DWORD flags, POINT screen = {}) {
    // Absolute coordinates run from 0 to 65535 across the screen; rounding
    // up lands the pointer on the pixel meant.
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    INPUT input{};
    input.type = INPUT_MOUSE;
    // On a screen 1920 wide, x = 100 gives 3414, which maps back to pixel 100; rounding down would
    // give 3413 and pixel 99.
    input.mi.dx = (screen.x * 65536 + width - 1) / width;
    input.mi.dy = (screen.y * 65536 + height - 1) / height;
    input.mi.dwFlags = flags;
    return input;
}

INPUT Key(WORD key, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = flags;
    return input;
}

}  // namespace

const std::vector<std::uint8_t>& Form1WindowTest::IconFile() {
    static const std::vector<std::uint8_t> file = ReadResource("star.ico");
    return file;
}

const std::vector<std::uint8_t>& Form1WindowTest::TileFile() {
    static const std::vector<std::uint8_t> file = ReadResource("background.bmp");
    return file;
}

// Searches the layout rather than the loaded form, so expected values do not depend on what the
// runtime made of it. An unknown name fails the test but still yields a valid reference, to the
// window's own description.
const rt::ControlDescription& Form1WindowTest::Stored(std::string_view name) {
    static const rt::FormDescription layout = LayoutWithPictures();
    for (const rt::ControlDescription& control : layout.controls)
        if (control.name == name) return control;
    ADD_FAILURE() << "no control " << name;
    return layout.window;
}

void Form1WindowTest::SetUp() {
    ASSERT_EQ(global_slot, nullptr);
    // Installed for this thread only, and before the form is loaded, so the count covers all input
    // its window receives.
    hook_ = SetWindowsHookExW(WH_GETMESSAGE, &CountInput, nullptr, GetCurrentThreadId());
    rt::ReadResult read = rt::ReadDescription(StoredDescription());
    ASSERT_TRUE(read.form) << read.error.Describe();
    form = &application.Load(std::move(*read.form));
    // The fixture's own reference keeps the form valid for the test and for TearDown even after a
    // handler has unloaded it.
    form->AddRef();
    window = FindWindowW(nullptr, L"SEGNI ZODIACALI");
    ASSERT_NE(window, nullptr);
    SetForegroundWindow(window);
    // A condition that is true at once still empties the queue one time, because PumpUntil pumps
    // before it asks.
    PumpUntil([] { return true; });
}

// Also after a SetUp that stopped part way: it undoes only what was done.
void Form1WindowTest::TearDown() {
    if (form) {
        if (form->loaded()) form->Unload();
        // Takes what the unloading left in the queue, so that it does not reach the next test on
        // this thread.
        PumpUntil([] { return true; });
        form->Release();
        form = nullptr;
    }
    // Each test stands for one run of the program, which keeps its Global to the end.
    if (global_slot) global_slot->Release();
    global_slot = nullptr;
    if (hook_) UnhookWindowsHookEx(hook_);
    hook_ = nullptr;
}

LRESULT CALLBACK Form1WindowTest::CountInput(int code, WPARAM wparam, LPARAM lparam) {
    const auto* message = reinterpret_cast<const MSG*>(lparam);
    // The hook also sees messages that are merely peeked at; counting removals alone counts each
    // release once.
    if (code == HC_ACTION && wparam == PM_REMOVE) {
        if (message->message == WM_LBUTTONUP || message->message == WM_KEYUP || message->message == WM_SYSKEYUP)
            ++releases_;
        if (message->message == WM_LBUTTONDBLCLK) ++double_clicks_;
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
}

bool Form1WindowTest::PumpUntil(const std::function<bool()>& done) {
    const DWORD start = GetTickCount();
    for (;;) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT)
                quit = true;
            else
                rt::win32::DeliverMessage(message);
        }
        // Asked only once the queue is empty. The hook counts a release before it is delivered, so
        // by now its handler has run as well.
        if (done()) return true;
        // Unsigned subtraction stays right when the tick count wraps: from 4294967290 to 4 is 10
        // ms.
        if (GetTickCount() - start > kHangBoundMs) return false;
        // Sleeps until new input comes, but at most 20 ms, so a condition that changes without a
        // message is noticed too.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
}

bool Form1WindowTest::PumpUntilReleased(int count) {
    // Counts from the moment of the call: with 3 releases seen and a count of 1 it waits for the
    // fourth. A release pumped earlier does not satisfy it.
    const int awaited = releases_ + count;
    return PumpUntil([awaited] { return releases_ >= awaited; });
}

void Form1WindowTest::MoveTo(POINT client_point) {
    POINT screen = client_point;
    ClientToScreen(window, &screen);
    Send({Mouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, screen)});
    // The button events that follow carry no position, so the pointer has to be in place before
    // they are sent.
    PumpUntil([screen] {
        POINT cursor;
        return GetCursorPos(&cursor) && cursor.x == screen.x && cursor.y == screen.y;
    });
}

void Form1WindowTest::MouseButtons(std::initializer_list<DWORD> transitions) {
    std::vector<INPUT> inputs;
    for (const DWORD transition : transitions) inputs.push_back(Mouse(transition));
    // One SendInput call keeps other input from slipping in between the transitions.
    Send(inputs);
}

void Form1WindowTest::Click(POINT client_point) {
    MoveTo(client_point);
    MouseButtons({MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP});
    EXPECT_TRUE(PumpUntilReleased(1)) << "the click at " << client_point.x << "," << client_point.y
                                      << " never arrived";
}

void Form1WindowTest::MouseDown(POINT client_point) {
    MoveTo(client_point);
    MouseButtons({MOUSEEVENTF_LEFTDOWN});
}

void Form1WindowTest::MouseUp() {
    MouseButtons({MOUSEEVENTF_LEFTUP});
    EXPECT_TRUE(PumpUntilReleased(1)) << "the mouse button's release never arrived";
}

void Form1WindowTest::Press(std::initializer_list<WORD> keys) {
    std::vector<INPUT> inputs;
    for (const WORD key : keys) inputs.push_back(Key(key, 0));
    // Keys go up in reverse order, so a modifier listed first is held throughout: Alt and A give
    // Alt down, A down, A up, Alt up.
    for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) inputs.push_back(Key(*key, KEYEVENTF_KEYUP));
    Send(inputs);
}

HWND Form1WindowTest::ButtonWindow(std::string_view name) const {
    const std::string caption(Stored(name).caption.value_or(""));
    const std::wstring wide(caption.begin(), caption.end());
    // Looks among the window's direct children for the stored caption; the result is null when
    // none matches.
    return FindWindowExW(window, nullptr, L"Button", wide.c_str());
}

RECT Form1WindowTest::StoredPixelRect(std::string_view name) {
    const rt::Rect rect = Stored(name).rect.value_or(rt::Rect{});
    // Fifteen stored units make one pixel, and a remainder would be lost in the division. A left
    // of 120 with a width of 450 gives pixel edges 8 and 38, the right one exclusive.
    EXPECT_EQ(rect.left % 15 + rect.top % 15 + rect.width % 15 + rect.height % 15, 0) << name;
    return {rect.left / 15, rect.top / 15, (rect.left + rect.width) / 15, (rect.top + rect.height) / 15};
}

std::u16string Form1WindowTest::Label3Text() const {
    rt::Label* label = form->ControlNamed<rt::Label>("Label3");
    if (!label) {
        ADD_FAILURE() << "Form1 has no Label3";
        return {};
    }
    // Copied while the reference is still held, since the label may not outlast its release.
    std::u16string text(label->caption());
    label->Release();
    return text;
}

}  // namespace korvale::test

#pragma once

#include <windows.h>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "runtime/application.h"
#include "runtime/form.h"
#include "runtime/win32/win32_windowing.h"
#include "src/sign_chooser_window.h"

namespace korvale::test {

// Form1 read from its stored description, written from its layout with the
// real pictures; shown by the Win32 windowing layer and driven by real input
// through the system's queue. The
// test delivers the messages as the runtime's own loop does.
class Form1WindowTest : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    // Real input at a point of the client area: the pointer moves there,
    // then the left button goes down and up.
    void MoveTo(POINT client_point);
    void Click(POINT client_point);
    // The same in two halves: the left button held down at the point, then let go.
    void MouseDown(POINT client_point);
    void MouseUp();
    // Real transitions of the left mouse button where the pointer is, in
    // order, e.g. {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP}.
    void MouseButtons(std::initializer_list<DWORD> transitions);
    // Presses the keys in order and releases them in reverse.
    void Press(std::initializer_list<WORD> keys);

    // Delivers messages until `done` holds; false if it never did within a
    // bound that only guards against a hang.
    bool PumpUntil(const std::function<bool()>& done);
    // Delivers messages until this many more mouse buttons or keys have
    // been released, and everything they caused has been handled.
    bool PumpUntilReleased(int count);
    // How many presses the system has made double-clicks of so far.
    static int DoubleClicks() { return double_clicks_; }

    HWND ButtonWindow(std::string_view name) const;
    // The control's stored rectangle in client pixels, 15 twips a pixel.
    static RECT StoredPixelRect(std::string_view name);
    static POINT Centre(const RECT& rect) { return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }
    std::u16string Label3Text() const;

    static const rt::ControlDescription& Stored(std::string_view name);
    static const std::vector<std::uint8_t>& IconFile();
    static const std::vector<std::uint8_t>& TileFile();

    rt::Application application{rt::win32::Windowing(), Form1Events()};
    rt::Form* form = nullptr;  // held by the test, so it can be looked at after it is unloaded
    HWND window = nullptr;
    bool quit = false;         // the message loop was told to end

private:
    static LRESULT CALLBACK CountInput(int code, WPARAM wparam, LPARAM lparam);
    static inline int releases_ = 0;
    static inline int double_clicks_ = 0;
    HHOOK hook_ = nullptr;
};

}  // namespace korvale::test

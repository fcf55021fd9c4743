#include "runtime/win32/double_click_press.h"

namespace korvale::rt::win32 {
namespace {

// The button's own procedure makes the double-click notification of the
// double-click message; handed the message of a press in its place, it
// takes the mouse and shows itself pushed, as for the first press. The
// button keeps its own procedure in its user data, which is the program's
// to use: so nothing beyond the window manager is loaded for this.
LRESULT CALLBACK PressingButton(HWND button, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_LBUTTONDBLCLK) message = WM_LBUTTONDOWN;
    const auto own = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(button, GWLP_USERDATA));
    return CallWindowProcW(own, button, message, wparam, lparam);
}

}  // namespace

bool PressOnDoubleClick(HWND button) {
    SetWindowLongPtrW(button, GWLP_USERDATA, GetWindowLongPtrW(button, GWLP_WNDPROC));
    return SetWindowLongPtrW(button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&PressingButton)) != 0;
}

}  // namespace korvale::rt::win32

#include "runtime/win32/double_click_press.h"

#include <commctrl.h>

namespace korvale::rt::win32 {
namespace {

// The button's own procedure makes the double-click notification of the
// double-click message; handed the message of a press in its place, it
// takes the mouse and shows itself pushed, as for the first press.
LRESULT CALLBACK PressingButton(HWND button, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                                DWORD_PTR) {
    if (message == WM_LBUTTONDBLCLK) message = WM_LBUTTONDOWN;
    if (message == WM_NCDESTROY) RemoveWindowSubclass(button, &PressingButton, id);
    return DefSubclassProc(button, message, wparam, lparam);
}

}  // namespace

bool PressOnDoubleClick(HWND button) { return SetWindowSubclass(button, &PressingButton, 0, 0); }

}  // namespace korvale::rt::win32

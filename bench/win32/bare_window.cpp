// The yardstick for KORVALE.exe: the least a Win32 program needs to show
// Form1's buttons and answer them. A plain top-level window whose client
// area has Form1's size and place, the thirteen buttons at their stored
// rectangles as the platform's own push buttons, and a static control where
// Label3 is. A sign button writes its sign's name into the static control;
// CHIUDI closes the window, which ends the program.

#include <windows.h>

#include "bench/win32/form1_geometry.h"

namespace {

using korvale::bench::Form1Buttons;

constexpr const wchar_t* kClassName = L"BareWindow";

// Child ids: the buttons count up from here in table order; the label has
// one below them, clear of the dialog ids that Enter and Esc send.
constexpr int kLabelId = 999;
constexpr int kFirstButtonId = 1000;

HINSTANCE Instance() { return GetModuleHandleW(nullptr); }

HWND CreateChild(HWND parent, const wchar_t* window_class, const wchar_t* text, DWORD style, const RECT& rect,
                 int id) {
    return CreateWindowExW(0, window_class, text, WS_CHILD | WS_VISIBLE | style, rect.left, rect.top,
                           rect.right - rect.left, rect.bottom - rect.top, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), Instance(), nullptr);
}

bool OnCreate(HWND window) {
    if (!CreateChild(window, L"STATIC", L"", SS_LEFT, korvale::bench::Form1Label3Rect(), kLabelId)) return false;
    int id = kFirstButtonId;
    for (const auto& button : Form1Buttons())
        if (!CreateChild(window, L"BUTTON", button.caption.c_str(), BS_PUSHBUTTON | WS_TABSTOP, button.rect, id++))
            return false;
    return true;
}

void OnCommand(HWND window, int id) {
    const auto index = static_cast<std::size_t>(id - kFirstButtonId);
    if (id < kFirstButtonId || index >= Form1Buttons().size()) return;
    const wchar_t* sign = Form1Buttons()[index].sign;
    if (sign)
        SetWindowTextW(GetDlgItem(window, kLabelId), sign);
    else
        DestroyWindow(window);
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_CREATE: return OnCreate(window) ? 0 : -1;
        case WM_COMMAND: OnCommand(window, LOWORD(wparam)); return 0;
        case WM_DESTROY: PostQuitMessage(0); return 0;
        default: return DefWindowProcW(window, message, wparam, lparam);
    }
}

HWND CreateMainWindow() {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = &Procedure;
    window_class.hInstance = Instance();
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    window_class.lpszClassName = kClassName;
    if (!RegisterClassExW(&window_class)) return nullptr;

    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    RECT frame = korvale::bench::Form1ClientRect();
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    return CreateWindowExW(0, kClassName, L"bare window", style, frame.left, frame.top, frame.right - frame.left,
                           frame.bottom - frame.top, nullptr, nullptr, Instance(), nullptr);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    HWND window = CreateMainWindow();
    if (!window) return 1;
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (IsDialogMessageW(window, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

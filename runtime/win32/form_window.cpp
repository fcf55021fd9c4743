#include "runtime/win32/form_window.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "runtime/class_defaults.h"
#include "runtime/event_delivery.h"
#include "runtime/stored_text.h"
#include "runtime/win32/button_face.h"
#include "runtime/win32/colour.h"
#include "runtime/win32/double_click_press.h"
#include "runtime/win32/picture_files.h"
#include "runtime/win32/text.h"
#include "runtime/win32/twips.h"

namespace korvale::rt::win32 {
namespace {

// The runtime's own class for every form's top-level window.
constexpr const wchar_t* kClassName = L"RuntimeForm";

// Buttons' child ids start above the ids that the dialog manager sends for
// Enter and Esc (IDOK, IDCANCEL …), so neither key can pass for a button.
constexpr int kFirstButtonId = 1000;

HINSTANCE Instance() { return GetModuleHandleW(nullptr); }

void RegisterWindowClass(WNDPROC procedure) {
    static const ATOM registered = [procedure] {
        WNDCLASSEXW window_class{};
        window_class.cbSize = sizeof window_class;
        window_class.lpfnWndProc = procedure;
        window_class.hInstance = Instance();
        window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        // No class brush: the paint covers every pixel from its buffer, so
        // nothing is erased first.
        window_class.lpszClassName = kClassName;
        return RegisterClassExW(&window_class);
    }();
    (void)registered;
}

DWORD WindowStyle(const WindowLook& look) {
    constexpr DWORD kFixed = WS_OVERLAPPED | WS_CAPTION | WS_CLIPCHILDREN | (kWindowSizable ? WS_THICKFRAME : 0) |
                             (kWindowControlBox ? WS_SYSMENU : 0) | (kWindowMinButton ? WS_MINIMIZEBOX : 0);
    return kFixed | (look.max_button ? WS_MAXIMIZEBOX : 0);
}

// The window's outer rectangle that puts its client area where the form stores it.
RECT FrameRect(const WindowLook& look, DWORD style) {
    RECT frame = PixelRect(look.client);
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    return frame;
}

int Width(const RECT& rect) { return rect.right - rect.left; }
int Height(const RECT& rect) { return rect.bottom - rect.top; }

}  // namespace

FormWindow::FormWindow(Form& form) : form_(&form) {
    RegisterWindowClass(&Procedure);
    const WindowLook look = WindowLookOf(form.window());
    background_.reset(CreateSolidBrush(ColourRef(look.back_colour)));
    if (form.window().icon) icon_ = DecodeIconFile(*form.window().icon);
    painted_ = PaintedControlsOf(form, fonts_, pictures_);
    picture_source_.reset(CreateCompatibleDC(nullptr));

    const DWORD style = WindowStyle(look);
    const RECT frame = FrameRect(look, style);
    CreateWindowExW(0, kClassName, WideChars(WidenStoredText(look.caption)), style, frame.left, frame.top, Width(frame),
                    Height(frame), nullptr, nullptr, Instance(), this);
    if (!window_) return;
    if (icon_) {
        SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_.get()));
        SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_.get()));
    }
    // A window without all its buttons would be half a window: none is shown.
    if (!CreateButtons()) {
        Destroy();
        return;
    }
    if (!buttons_.empty()) focus_ = buttons_.front().window;
    ShowWindow(window_, SW_SHOWNORMAL);
    UpdateWindow(window_);
}

FormWindow::~FormWindow() { Destroy(); }

void FormWindow::Destroy() {
    if (window_) DestroyWindow(window_);
}

void FormWindow::Repaint(const Control& control) {
    if (!window_ || !control.description().rect) return;
    const RECT rect = PixelRect(*control.description().rect);
    InvalidateRect(window_, &rect, FALSE);
}

// Created in tab order: the dialog manager moves the focus on Tab from one
// child window to the next in the order they were made, and wraps. The
// window draws their faces itself, so that a caption is laid out across the
// button's whole width (the platform's own button breaks it for the width
// of its longest line, which can push the last line out of the button).
bool FormWindow::CreateButtons() {
    std::vector<std::pair<const Control*, int>> buttons;  // with their place among the controls
    for (std::size_t place = 0; place < form_->controls().size(); ++place) {
        const Control* control = form_->controls()[place].get();
        if (dynamic_cast<const CommandButton*>(control)) buttons.emplace_back(control, static_cast<int>(place));
    }
    std::ranges::stable_sort(buttons, {}, [](const auto& button) {
        return button.first->description().tab_index.value_or(SHRT_MAX);
    });

    for (const auto& [control, place] : buttons) {
        const ControlDescription& description = control->description();
        const RECT rect = PixelRect(description.rect.value_or(Rect{}));
        constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | BS_OWNERDRAW | (kButtonTabStop ? WS_TABSTOP : 0);
        std::u16string caption = WidenStoredText(description.caption.value_or(""));
        HWND button = CreateWindowExW(0, L"BUTTON", WideChars(caption), kStyle,
                                      rect.left, rect.top, Width(rect), Height(rect), window_,
                                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstButtonId + place)),
                                      Instance(), nullptr);
        if (!button || !PressOnDoubleClick(button)) return false;
        HFONT font = fonts_.Font(kButtonFont);
        SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        buttons_.push_back(
            {button, control, {std::move(caption), font, ColourRef(kButtonBackColour), ColourRef(kButtonTextColour)}});
    }
    return true;
}

LRESULT CALLBACK FormWindow::Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self) return DefWindowProcW(window, message, wparam, lparam);

    switch (message) {
        case WM_PAINT: self->OnPaint(); return 0;
        case WM_COMMAND: self->OnCommand(LOWORD(wparam), HIWORD(wparam), reinterpret_cast<HWND>(lparam)); return 0;
        case WM_DRAWITEM: self->OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam)); return TRUE;
        case WM_ACTIVATE: self->OnActivate(LOWORD(wparam)); return 0;
        case WM_CLOSE: self->OnClose(); return 0;
        case WM_NCDESTROY: self->OnNcDestroy(); break;
        default: break;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

void FormWindow::OnPaint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window_, &paint);
    RECT client;
    GetClientRect(window_, &client);
    if (HDC buffer = buffer_.Fit(dc, {client.right, client.bottom})) {
        PaintWindow(buffer, picture_source_.get(), paint.rcPaint, background_.get(), painted_);
        buffer_.CopyTo(dc, paint.rcPaint);
    }
    EndPaint(window_, &paint);
}

// Only a button's click runs the program's code, through event delivery.
// Enter reaches the window as the dialog command IDOK; as with the
// platform's own push buttons, it presses the button that has the focus.
// Esc, IDCANCEL, presses none.
void FormWindow::OnCommand(WORD id, WORD code, HWND from) {
    if (code != BN_CLICKED) return;
    if (!from && id == IDOK) from = GetFocus();
    if (!from) return;
    const auto button = std::ranges::find(buttons_, from, &Button::window);
    if (button == buttons_.end()) return;
    // The handler may unload the form and destroy this window: delivery
    // holds the form to its end, and nothing of this object is touched after
    // it. What the handler changed is painted at once, as the platform's own
    // controls repaint a changed text, rather than once the queue is empty.
    HWND window = window_;
    DeliverEvent(*form_, *button->control, Event::Click);
    if (IsWindow(window)) UpdateWindow(window);
}

void FormWindow::OnDrawItem(const DRAWITEMSTRUCT& item) {
    const auto button = std::ranges::find(buttons_, item.hwndItem, &Button::window);
    if (button != buttons_.end()) DrawButtonFace(item, button->face);
}

// The focus goes back to the button that had it when the window was left,
// rather than to the window itself.
void FormWindow::OnActivate(WORD state) {
    if (state == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus && IsChild(window_, focus)) focus_ = focus;
        return;
    }
    if (focus_) SetFocus(focus_);
}

// Closing from the title bar or with Alt+F4 unloads the form through the
// runtime alone; the runtime destroys the window.
void FormWindow::OnClose() { DeliverClose(*form_); }

// The last message the window gets: from here on nothing of this object
// points into the form, which its unload may free as soon as this returns.
void FormWindow::OnNcDestroy() {
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    window_ = nullptr;
    buttons_.clear();
    painted_.clear();
    focus_ = nullptr;
    form_ = nullptr;
}

}  // namespace korvale::rt::win32

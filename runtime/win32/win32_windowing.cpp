#include "win32_windowing.h"

#include <algorithm>
#include <string>

#include "runtime/start_entry.h"

namespace korvale::rt {

WindowingLayer& PlatformWindowing() {
    // Never destroyed: the process may end from inside a window's own
    // message, where destroying that window is no longer safe.
    static auto* const windowing = new win32::Win32Windowing;
    return *windowing;
}

}  // namespace korvale::rt

namespace korvale::rt::win32 {

void DeliverMessage(MSG& message) {
    HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    if (root && IsDialogMessageW(root, &message)) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

FormWindow* Win32Windowing::WindowOf(const Form& form) const {
    const auto found = std::ranges::find(windows_, &form, &FormWindow::form);
    return found == windows_.end() ? nullptr : found->get();
}

bool Win32Windowing::ShowForm(Form& form) {
    auto window = std::make_unique<FormWindow>(form);
    if (!window->handle()) return false;
    windows_.push_back(std::move(window));
    return true;
}

void Win32Windowing::DestroyForm(Form& form) {
    const auto found = std::ranges::find(windows_, &form, &FormWindow::form);
    if (found == windows_.end()) return;
    (*found)->Destroy();
    closed_.push_back(std::move(*found));
    windows_.erase(found);
}

void Win32Windowing::Repaint(Form& form, const Control& control) {
    if (FormWindow* window = WindowOf(form)) window->Repaint(control);
}

void Win32Windowing::RunMessageLoop() {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DeliverMessage(message);
    closed_.clear();
}

void Win32Windowing::QuitMessageLoop() { PostQuitMessage(0); }

void Win32Windowing::ShowError(std::string_view title, std::string_view text) {
    const std::string title_text(title);
    const std::string message_text(text);
    MessageBoxA(nullptr, message_text.c_str(), title_text.c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

}  // namespace korvale::rt::win32

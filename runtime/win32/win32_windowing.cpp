/*
 * Ties each form to its window and runs the thread's messages. A shown form's window sits in one
 * list, where it is looked up by the form it points to; destroying it moves the object to a second
 * list, which is emptied when the message loop ends. The loop passes its messages through
 * DeliverMessage.
 */
#include "runtime/win32/win32_windowing.h"

#include <algorithm>

#include "runtime/stored_text.h"
#include "runtime/win32/text.h"

namespace korvale::rt::win32 {

Win32Windowing& Windowing() {
    // Never destroyed: the process may end from inside a window's own
    // message, where destroying that window is no longer safe.
    static auto* const windowing = new Win32Windowing;
    return *windowing;
}

void DeliverMessage(MSG& message) {
    HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    // A message the dialog manager takes has already been translated and dispatched by it, so
    // sending it on would handle it twice.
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
    // On failure the object is freed here and never listed.
    if (!window->handle()) return false;
    windows_.push_back(std::move(window));
    return true;
}

void Win32Windowing::DestroyForm(Form& form) {
    const auto found = std::ranges::find(windows_, &form, &FormWindow::form);
    if (found == windows_.end()) return;
    (*found)->Destroy();
    // The window's procedure may still be running further up the stack, as when a button's click
    // unloads its own form, so the object must outlive this call.
    closed_.push_back(std::move(*found));
    windows_.erase(found);
}

void Win32Windowing::Repaint(Form& form, const Control& control) {
    if (FormWindow* window = WindowOf(form)) window->Repaint(control);
}

void Win32Windowing::RunMessageLoop() {
    // GetMessageW gives 0 for the quit message and -1 for an error; either ends the loop.
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DeliverMessage(message);
    closed_.clear();
}

void Win32Windowing::QuitMessageLoop() { PostQuitMessage(0); }

void Win32Windowing::ShowError(std::string_view title, std::string_view text) {
    MessageBoxW(nullptr, WideChars(WidenStoredText(text)), WideChars(WidenStoredText(title)),
                MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

}  // namespace korvale::rt::win32

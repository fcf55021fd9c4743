#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "runtime/win32/form_window.h"
#include "runtime/windowing_layer.h"

namespace korvale::rt::win32 {

// The windowing layer on the Win32 API: a top-level window for each loaded
// form, and the thread's message loop.
class Win32Windowing final : public WindowingLayer {
public:
    bool ShowForm(Form& form) override;
    void DestroyForm(Form& form) override;
    void Repaint(Form& form, const Control& control) override;
    void RunMessageLoop() override;
    void QuitMessageLoop() override;
    void ShowError(std::string_view title, std::string_view text) override;

private:
    FormWindow* WindowOf(const Form& form) const;

    std::vector<std::unique_ptr<FormWindow>> windows_;
    // Windows destroyed while a message to them may still be on its way
    // out; they go once the loop has ended.
    std::vector<std::unique_ptr<FormWindow>> closed_;
};

// The thread's one windowing layer.
Win32Windowing& Windowing();

// Hands one message on as the loop does: keys that move the focus among a
// window's buttons go to the dialog manager, everything else to its window.
void DeliverMessage(MSG& message);

}  // namespace korvale::rt::win32

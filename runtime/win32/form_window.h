#pragma once

#include <windows.h>

#include <vector>

#include "runtime/control.h"
#include "runtime/form.h"
#include "runtime/win32/button_face.h"
#include "runtime/win32/font_cache.h"
#include "runtime/win32/gdi_handle.h"
#include "runtime/win32/offscreen_buffer.h"
#include "runtime/win32/picture_cache.h"
#include "runtime/win32/window_painting.h"

namespace korvale::rt::win32 {

// The top-level window of one loaded form. Its buttons are push-button child
// windows whose faces it draws; its labels and pictures it paints itself. A button's click goes
// to event delivery; closing the window unloads the form through the
// runtime. Nothing else that happens to the window reaches the program.
// Once the window is destroyed it lets go of the form and its controls: the
// form may be gone while this object still is.
class FormWindow {
public:
    // Creates the window and its buttons and shows it; on failure the
    // handle is null and nothing is on the screen.
    explicit FormWindow(Form& form);
    ~FormWindow();
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    // Null once the window is destroyed.
    const Form* form() const { return form_; }
    HWND handle() const { return window_; }

    void Destroy();
    // Redraws just the control's rectangle.
    void Repaint(const Control& control);

private:
    struct Button {
        HWND window;
        const Control* control;
        ButtonFace face;
    };

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

    void OnPaint();
    void OnCommand(WORD id, WORD code, HWND from);
    void OnDrawItem(const DRAWITEMSTRUCT& item);
    void OnActivate(WORD state);
    void OnClose();
    void OnNcDestroy();

    bool CreateButtons();

    // Borrowed for the window's life, and cleared with everything else that
    // reaches into the form when the window is destroyed, after which no
    // message gets here.
    Form* form_;
    FontCache fonts_;
    PictureCache pictures_;
    Icon icon_;
    Brush background_;
    std::vector<PaintedControl> painted_;
    // Pictures are drawn from one memory DC kept for the window's life:
    // under Wine, a picture selected into a new DC at each paint costs more
    // than all the rest of it. It goes before the pictures it may hold.
    MemoryDc picture_source_;
    OffscreenBuffer buffer_;       // what each paint draws into first
    std::vector<Button> buttons_;  // in tab order
    HWND focus_ = nullptr;         // the button that had the focus when the window was last active
    HWND window_ = nullptr;
};

}  // namespace korvale::rt::win32

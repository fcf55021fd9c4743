#pragma once

#include <string_view>

namespace korvale::rt {

class Control;
class Form;

// What the runtime needs of a windowing system. The Win32 layer draws real
// windows; the headless one lets the runtime and the program run in tests
// without a display.
class WindowingLayer {
public:
    virtual ~WindowingLayer() = default;

    // Creates and shows the window of a loaded form with all its controls;
    // false, with nothing left on the screen, when it cannot be made whole.
    virtual bool ShowForm(Form& form) = 0;
    // Destroys the window of a form being unloaded.
    virtual void DestroyForm(Form& form) = 0;
    // A control's look changed: redraw it, and only it.
    virtual void Repaint(Form& form, const Control& control) = 0;
    // Delivers input until QuitMessageLoop.
    virtual void RunMessageLoop() = 0;
    virtual void QuitMessageLoop() = 0;
    // Tells the user of an error that ends the program; returns once seen.
    virtual void ShowError(std::string_view title, std::string_view text) = 0;
};

}  // namespace korvale::rt

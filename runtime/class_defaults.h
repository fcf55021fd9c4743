#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/form_description.h"

namespace korvale::rt {

// What a window and its controls look like: each stored property where the
// description keeps one, and the class default of a classic Windows form
// designer where it does not. Every such default lives here; those that no
// description can change are plain constants.

// A colour is 0x00BBGGRR, or, with its top bit set, the system colour of
// that index, which the user's colour scheme decides.
inline constexpr std::uint32_t kSystemColour = 0x80000000;
inline constexpr std::uint32_t kButtonFace = kSystemColour | 15;  // the 3-D face
inline constexpr std::uint32_t kButtonText = kSystemColour | 18;

// The face that buttons, and labels without a font of their own, show.
inline constexpr FontDescription kDefaultFont{
    .charset = 0, .flags = 0, .weight = 400, .size_e4 = 80'000, .face = "MS Sans Serif"};

// A window has a sizable frame, the control menu with the close button, and
// the minimise button; the maximise button and its back colour it may store.
inline constexpr bool kWindowSizable = true;
inline constexpr bool kWindowControlBox = true;
inline constexpr bool kWindowMinButton = true;

struct WindowLook {
    std::string_view caption;
    Rect client;  // the client area on the screen, in twips: a window opens where it is stored
    bool max_button;
    std::uint32_t back_colour;
};

// A label keeps its stored size, never sizing itself to its text. Its back
// colour fills it behind the text, which it lays out from the left and
// breaks at spaces to fit its width.
inline constexpr std::uint32_t kLabelBackColour = kButtonFace;
inline constexpr bool kLabelWordWrap = true;

struct LabelLook {
    std::uint32_t fore_colour;
    FontDescription font;
};

// A button shows its caption in the default font and the system's button
// text colour on the 3-D face, and is a tab stop.
inline constexpr FontDescription kButtonFont = kDefaultFont;
inline constexpr std::uint32_t kButtonBackColour = kButtonFace;
inline constexpr std::uint32_t kButtonTextColour = kButtonText;
inline constexpr bool kButtonTabStop = true;

// Pictures are drawn at their own size, never stretched to their control.

WindowLook WindowLookOf(const ControlDescription& window);
LabelLook LabelLookOf(const ControlDescription& label);

}  // namespace korvale::rt

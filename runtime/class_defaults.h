#pragma once

#include <cstdint>
#include <string_view>

#include "form_description.h"

namespace korvale::rt {

// What a window and its controls look like: each stored property where the
// description keeps one, and the class default of a classic Windows form
// designer where it does not. Every such default lives here.

// A colour is 0x00BBGGRR, or, with its top bit set, the system colour of
// that index, which the user's colour scheme decides.
inline constexpr std::uint32_t kSystemColour = 0x80000000;
inline constexpr std::uint32_t kButtonFace = kSystemColour | 15;  // the 3-D face
inline constexpr std::uint32_t kButtonText = kSystemColour | 18;

// The face that buttons, and labels without a font of their own, show.
inline constexpr FontDescription kDefaultFont{
    .charset = 0, .flags = 0, .weight = 400, .size_e4 = 80'000, .face = "MS Sans Serif"};

struct WindowLook {
    std::string_view caption;
    Rect client;           // the client area on the screen, in twips: a window opens where it is stored
    bool sizable;          // a sizable frame
    bool control_box;      // the control menu and the close button
    bool min_button;
    bool max_button;
    std::uint32_t back_color;
};

enum class Alignment { Left, Right, Center };

// Labels keep their stored size: they never size themselves to their text.
struct LabelLook {
    std::uint32_t fore_color;
    std::uint32_t back_color;
    bool opaque;           // the back colour fills the label behind its text
    Alignment alignment;
    bool word_wrap;        // lines break at spaces to fit the label's width
    FontDescription font;
};

// A button's caption shows in the system's button text colour.
struct ButtonLook {
    FontDescription font;
    std::uint32_t back_color;
    bool tab_stop;
};

// Pictures are drawn at their own size, never stretched to their control.

WindowLook WindowLookOf(const ControlDescription& window);
LabelLook LabelLookOf(const ControlDescription& label);
ButtonLook ButtonLookOf(const ControlDescription& button);

}  // namespace korvale::rt

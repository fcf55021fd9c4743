#include "class_defaults.h"

namespace korvale::rt {

WindowLook WindowLookOf(const ControlDescription& window) {
    return {.caption = window.caption.value_or(""),
            .client = window.rect.value_or(Rect{0, 0, 0, 0}),
            .sizable = true,
            .control_box = true,
            .min_button = true,
            .max_button = window.max_button.value_or(true),
            .back_color = window.back_color.value_or(kButtonFace)};
}

LabelLook LabelLookOf(const ControlDescription& label) {
    return {.fore_color = label.fore_color.value_or(kButtonText),
            .back_color = kButtonFace,
            .opaque = true,
            .alignment = Alignment::Left,
            .word_wrap = true,
            .font = label.font.value_or(kDefaultFont)};
}

ButtonLook ButtonLookOf(const ControlDescription&) {
    return {.font = kDefaultFont, .back_color = kButtonFace, .tab_stop = true};
}

}  // namespace korvale::rt

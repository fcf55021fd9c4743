/*
 * Resolves a stored window's or label's optional properties into plain values; the caption and
 * font face stay views of the description's text and must not outlive it.
 */
#include "runtime/class_defaults.h"

namespace korvale::rt {

WindowLook WindowLookOf(const ControlDescription& window) {
    return {.caption = window.caption.value_or(""),
            .client = window.rect.value_or(Rect{0, 0, 0, 0}),
            .max_button = window.max_button.value_or(true),
            .back_colour = window.back_colour.value_or(kButtonFace)};
}

LabelLook LabelLookOf(const ControlDescription& label) {
    return {.fore_colour = label.fore_colour.value_or(kButtonText), .font = label.font.value_or(kDefaultFont)};
}

}  // namespace korvale::rt

#include "control.h"

#include "form.h"

namespace korvale::rt {

Label::Label(Form& form, const ControlDescription& description) : Control(form, description) {
    // Stored texts are plain ASCII, so each byte widens to one character.
    for (const char c : description.caption.value_or(""))
        caption_.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
}

Status Label::SetCaption(Bstr text) {
    caption_.assign(text.view());
    form().ControlChanged(*this);
    return kOk;
}

}  // namespace korvale::rt

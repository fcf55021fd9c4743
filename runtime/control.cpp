/*
 * Keeps a label's caption as a 16-bit copy of its own, replaced before the window hears of the
 * change.
 */
#include "runtime/control.h"

#include "runtime/form.h"
#include "runtime/stored_text.h"

namespace korvale::rt {

Label::Label(Form& form, const ControlDescription& description)
    : Control(form, description), caption_(WidenStoredText(description.caption.value_or(""))) {}

Status Label::SetCaption(Bstr text) {
    caption_.assign(text.view());
    form().ControlChanged(*this);
    return kOk;
}

}  // namespace korvale::rt

/*
 * Builds a window's live controls from its stored description, then serves lookups and repaints
 * from them. Unloading and repainting go through the application, and only while the form is
 * loaded.
 */
#include "runtime/form.h"

#include "runtime/application.h"

namespace korvale::rt {

Ref<Control> MakeStandardControl(Form& form, const ControlDescription& description) {
    switch (description.class_code) {
        case ClassCode::Label: return MakeRef<Label>(form, description);
        case ClassCode::CommandButton: return MakeRef<CommandButton>(form, description);
        case ClassCode::Image: return MakeRef<Image>(form, description);
        case ClassCode::Form: break;
    }
    // Gives a null reference, which the constructor skips, so controls_ can be shorter than the
    // description's list.
    return {};
}

Form::Form(Application& application, FormDescription description, ControlMaker make_control)
    : application_(application), description_(std::move(description)) {
    controls_.reserve(description_.controls.size());
    for (const ControlDescription& control : description_.controls)
        if (Ref<rt::Control> made = make_control(*this, control)) controls_.push_back(std::move(made));
}

rt::Control* Form::Find(std::string_view name) const {
    // With duplicate names the frontmost control wins, as the list runs front first.
    for (const Ref<rt::Control>& control : controls_)
        if (control->name() == name) return control.get();
    return nullptr;
}

Status Form::Unload() {
    // Once loaded_ is false, a repeated unload does nothing and still reports success.
    if (loaded_) application_.Unload(*this);
    return kOk;
}

void Form::ControlChanged(const rt::Control& control) {
    if (loaded_) application_.windowing().Repaint(*this, control);
}

}  // namespace korvale::rt

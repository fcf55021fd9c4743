#include "runtime/application.h"

#include <algorithm>
#include <string>

#include "runtime/runtime_error.h"

namespace korvale::rt {

Form& Application::Load(FormDescription description, ControlMaker make_control) {
    forms_.push_back(MakeRef<Form>(*this, std::move(description), make_control));
    Form& form = *forms_.back();
    if (!windowing_.ShowForm(form)) {
        const std::string name(form.window().name);
        forms_.pop_back();
        throw RuntimeError(kCannotShowWindow, "Cannot create the window " + name);
    }
    return form;
}

void Application::Unload(Form& form) {
    const auto it = std::find_if(forms_.begin(), forms_.end(),
                                 [&](const Ref<Form>& loaded) { return loaded.get() == &form; });
    if (it == forms_.end()) return;
    form.loaded_ = false;
    windowing_.DestroyForm(form);
    // The list's reference goes last: a handler that unloads its own window
    // still holds one of its own until it returns.
    const Ref<Form> keep = *it;
    forms_.erase(it);
    if (forms_.empty()) windowing_.QuitMessageLoop();
}

void Application::Run() {
    if (AnyLoaded()) windowing_.RunMessageLoop();
}

}  // namespace korvale::rt

/*
 * Matches a user's action to the program's handler by searching the application's bindings in
 * order, and turns a window close into an unload.
 */
#include "runtime/event_delivery.h"

#include "runtime/application.h"
#include "runtime/form.h"
#include "runtime/runtime_error.h"

namespace korvale::rt {

void DeliverEvent(Form& form, const Control& control, Event event) {
    const Ref<Form> protect(form);
    for (const EventBinding& binding : form.application().events()) {
        if (binding.control != control.name() || binding.event != event) continue;
        try {
            binding.handler(&form);
        } catch (const RuntimeError& error) {
            TakeUnhandledCourse(error);
        }
        // The first match ends the search, even after an error whose course returned.
        return;
    }
}

void DeliverClose(Form& form) {
    const Ref<Form> protect(form);
    form.Unload();
}

}  // namespace korvale::rt

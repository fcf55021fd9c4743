#include "event_delivery.h"

#include "application.h"
#include "form.h"
#include "runtime_error.h"

namespace korvale::rt {

void DeliverEvent(Form& form, const Control& control, Event event) {
    for (const EventBinding& binding : form.application().events()) {
        if (binding.control != control.name() || binding.event != event) continue;
        try {
            binding.handler(&form);
        } catch (const RuntimeError& error) {
            TakeUnhandledCourse(error);
        }
        return;
    }
}

}  // namespace korvale::rt

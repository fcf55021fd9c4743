#pragma once

#include <span>
#include <string_view>

#include "runtime/status.h"

namespace korvale::rt {

class Control;
class Form;

enum class Event { Click };

// A handler gets the window that owns the control and returns a status, 0
// after a normal run.
using EventHandler = Status (*)(Form* form);

// One bound event. Events without a binding run no code.
struct EventBinding {
    std::string_view control;
    Event event;
    EventHandler handler;
};

// What the user does to a window reaches the runtime through these. Each
// holds a reference to the form until it returns: a handler or the close
// may unload the form, and the runtime then lets go of it, yet the form and
// its controls last to the end of the call.

// Event delivery: calls the handler bound to this control's event, if any.
// A run-time error that leaves the handler takes the unhandled course.
void DeliverEvent(Form& form, const Control& control, Event event);

// The user closed the window: unloads the form.
void DeliverClose(Form& form);

}  // namespace korvale::rt

#pragma once

#include <span>
#include <string_view>

#include "status.h"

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

// Event delivery: calls the handler bound to this control's event, if any.
// A run-time error that leaves the handler takes the unhandled course.
void DeliverEvent(Form& form, const Control& control, Event event);

}  // namespace korvale::rt

#pragma once

#include <span>
#include <string_view>

#include "runtime/event_delivery.h"
#include "runtime/form_description.h"
#include "runtime/global.h"
#include "runtime/guid.h"

namespace korvale::rt {

// Everything the start entry is given: the title the program shows its
// errors under, which window to start with, its stored description, the
// events bound to handlers, and the program's Global slot.
struct ProjectDescription {
    std::string_view title;
    std::string_view startup_object;
    Bytes window_description;
    Guid window_id;
    std::span<const EventBinding> events;
    Global** global_slot;
};

}  // namespace korvale::rt

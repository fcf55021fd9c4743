#pragma once

#include <span>
#include <vector>

#include "runtime/event_delivery.h"
#include "runtime/form.h"
#include "runtime/form_description.h"
#include "runtime/ref.h"
#include "runtime/windowing_layer.h"

namespace korvale::rt {

// The running program as the runtime sees it: its loaded windows, its bound
// events and the windowing layer that shows them. It runs until no window is
// left loaded.
class Application {
public:
    Application(WindowingLayer& windowing, std::span<const EventBinding> events)
        : windowing_(windowing), events_(events) {}
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Creates a window from its description and shows it, or raises a
    // run-time error when the windowing layer cannot make it.
    Form& Load(FormDescription description, ControlMaker make_control = &MakeStandardControl);
    void Unload(Form& form);

    // Runs the message loop until the last window is unloaded.
    void Run();

    bool AnyLoaded() const { return !forms_.empty(); }
    WindowingLayer& windowing() const { return windowing_; }
    std::span<const EventBinding> events() const { return events_; }

private:
    WindowingLayer& windowing_;
    std::span<const EventBinding> events_;
    std::vector<Ref<Form>> forms_;
};

}  // namespace korvale::rt

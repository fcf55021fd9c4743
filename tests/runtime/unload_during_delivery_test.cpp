#include <gtest/gtest.h>

#include <span>
#include <string_view>

#include "runtime/application.h"
#include "runtime/event_delivery.h"
#include "runtime/form.h"
#include "src/sign_chooser_window.h"
#include "tests/support/headless_windowing.h"

// A form unloaded from inside its own delivery, with nobody but the runtime
// holding it. Under the address sanitizer these prove that nothing touches
// the form or its controls once they are freed: not the rest of the
// delivery, not the loop, not a later press, not the application's end.
namespace korvale::test {
namespace {

// A button that tells when it goes. Nobody else holds it, so it goes with its form.
class WatchedButton : public rt::CommandButton {
public:
    using CommandButton::CommandButton;
    static inline bool freed = false;

protected:
    ~WatchedButton() override { freed = true; }
};

rt::Ref<rt::Control> MakeWatchedCommand13(rt::Form& form, const rt::ControlDescription& description) {
    if (description.name == "Command13") return rt::MakeRef<WatchedButton>(form, description);
    return rt::MakeStandardControl(form, description);
}

// The headless layer with what a real one keeps of a form it shows: the
// window holds the form and hands its buttons' presses and its close to
// the runtime until it is destroyed. A press after that finds no window.
class OneWindowScreen : public HeadlessWindowing {
public:
    bool ShowForm(rt::Form& form) override {
        shown_form_ = &form;
        return HeadlessWindowing::ShowForm(form);
    }
    void DestroyForm(rt::Form& form) override {
        if (shown_form_ == &form) shown_form_ = nullptr;
        HeadlessWindowing::DestroyForm(form);
    }

    // Both are false when there is no window to take them.
    bool Press(std::string_view button) {
        if (!shown_form_) return false;
        for (const rt::Ref<rt::Control>& control : shown_form_->controls()) {
            if (control->name() != button) continue;
            rt::DeliverEvent(*shown_form_, *control, rt::Event::Click);
            return true;
        }
        return false;
    }
    bool Close() {
        if (!shown_form_) return false;
        rt::DeliverClose(*shown_form_);
        return true;
    }

private:
    rt::Form* shown_form_ = nullptr;
};

// Unloads its window holding no reference of its own, then looks at it:
// the delivery's reference keeps the form and its controls whole.
rt::Status UnloadThenLook(rt::Form* form) {
    form->Unload();
    EXPECT_FALSE(form->loaded());
    EXPECT_EQ(form->RefCount(), 1u) << "the delivery's";
    rt::CommandButton* button = form->ControlNamed<rt::CommandButton>("Command13");
    EXPECT_NE(button, nullptr);
    if (button) button->Release();
    EXPECT_FALSE(WatchedButton::freed);
    return rt::kOk;
}

constexpr rt::EventBinding kUnloadThenLook[] = {{"Command13", rt::Event::Click, &UnloadThenLook}};

struct UnloadRoad {
    const char* name;
    std::span<const rt::EventBinding> events;
    bool (*unload)(OneWindowScreen&);
};

TEST(UnloadDuringDeliveryTest, NothingFreedIsTouchedByTheRestOfTheDeliveryTheLoopALaterPressOrTheEnd) {
    const auto press_chiudi = [](OneWindowScreen& screen) { return screen.Press("Command13"); };
    const UnloadRoad roads[] = {
        {"CHIUDI's own handler", Form1Events(), press_chiudi},
        {"a handler that holds no reference of its own", kUnloadThenLook, press_chiudi},
        {"closing the window", Form1Events(), [](OneWindowScreen& screen) { return screen.Close(); }},
    };
    for (const UnloadRoad& road : roads) {
        WatchedButton::freed = false;
        OneWindowScreen screen;
        {
            rt::Application application(screen, road.events);
            application.Load(Form1Layout({}), &MakeWatchedCommand13);

            ASSERT_TRUE(road.unload(screen)) << road.name;
            EXPECT_TRUE(WatchedButton::freed) << road.name << ": the form goes when the delivery is over";
            EXPECT_FALSE(application.AnyLoaded()) << road.name;
            EXPECT_EQ(screen.destroyed.size(), 1u) << road.name;
            EXPECT_EQ(screen.quits, 1) << road.name;

            application.Run();
            EXPECT_FALSE(road.unload(screen)) << road.name << ": a second attempt finds no window";
        }
        // Each road stands for one run of the program, which keeps its Global to the end.
        if (global_slot) global_slot->Release();
        global_slot = nullptr;
    }
}

}  // namespace
}  // namespace korvale::test

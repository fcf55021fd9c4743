/*
 * Lets a test press Form1's buttons and read its label without a display. A test calls Load, hands
 * the returned form to Click, then looks at Label3Text, the recorded error or the windowing
 * layer's lists.
 */
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "runtime/application.h"
#include "runtime/form.h"
#include "runtime/runtime_error.h"
#include "src/sign_chooser_window.h"
#include "tests/support/headless_windowing.h"

namespace korvale::test {

// Form1 loaded from its layout into a headless runtime, with the unhandled
// error course replaced by one that only records the error.
class Form1Test : public ::testing::Test {
protected:
    void SetUp() override {
        // The record is static and outlives each test object, so an error from an earlier test has
        // to be cleared.
        unhandled.reset();
        previous_course_ = rt::ReplaceUnhandledCourse(&RecordUnhandled);
    }
    void TearDown() override { rt::ReplaceUnhandledCourse(previous_course_); }

    rt::Form& Load(rt::ControlMaker make_control = &rt::MakeStandardControl) {
        return application.Load(Form1Layout({}), make_control);
    }

    // What a press of the named button delivers.
    static void Click(rt::Form& form, std::string_view button) {
        // The reference obtained here is held until the Release below, so the control outlasts a
        // handler that unloads its form.
        rt::Control* control = form.ControlNamed<rt::Control>(button);
        ASSERT_NE(control, nullptr) << button;
        rt::DeliverEvent(form, *control, rt::Event::Click);
        control->Release();
    }

    static std::u16string Label3Text(rt::Form& form) {
        rt::Label* label = form.ControlNamed<rt::Label>("Label3");
        if (!label) {
            ADD_FAILURE() << "Form1 has no Label3";
            return {};
        }
        std::u16string text(label->caption());
        label->Release();
        return text;
    }

    struct Unhandled {
        std::int32_t number;
        std::string text;
        std::optional<rt::FailedCall> call;
    };
    // Static because RecordUnhandled is installed as a plain function and has no fixture object to
    // write to.
    static inline std::optional<Unhandled> unhandled;

    HeadlessWindowing windowing;
    // Must stay declared after windowing, from which it is built; destruction then runs in reverse
    // and ends the application first.
    rt::Application application{windowing, Form1Events()};

private:
    static void RecordUnhandled(const rt::RuntimeError& error) {
        std::optional<rt::FailedCall> call;
        // The call stays empty for run-time errors of other types.
        if (const auto* failed = dynamic_cast<const rt::FailedCallError*>(&error)) call = failed->call();
        unhandled = Unhandled{error.number(), error.what(), call};
    }

    rt::UnhandledErrorCourse previous_course_ = nullptr;
};

}  // namespace korvale::test

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "runtime/control.h"
#include "runtime/form.h"
#include "runtime/runtime_error.h"
#include "runtime/start_entry.h"
#include "src/sign_chooser_window.h"
#include "tests/description/form1_block.h"
#include "tests/support/headless_windowing.h"

// The start entry on its own: it builds the start-up window from the stored
// bytes, runs until that window is unloaded and ends the process, or tells
// the user why it cannot start and ends with a failing status.
namespace korvale::rt {
namespace {

// A display-less layer whose message loop presses one button and reports
// what the user would have seen on standard error, where a death test can
// read it.
class ScriptedWindowing : public test::HeadlessWindowing {
public:
    void RunMessageLoop() override {
        Form& form = *shown.back();
        std::fprintf(stderr, "shown: %zu controls\n", form.controls().size());
        if (Control* button = form.ControlNamed<Control>(press)) {
            DeliverEvent(form, *button, Event::Click);
            button->Release();
        }
    }
    void ShowError(std::string_view title, std::string_view text) override {
        std::fprintf(stderr, "%.*s: %.*s\n", int(title.size()), title.data(), int(text.size()), text.data());
    }
    std::string press = "Command13";
};

ScriptedWindowing windowing;

ProjectDescription Project(const std::vector<std::uint8_t>& bytes) {
    return {.title = "KORVALE",
            .startup_object = "Form1",
            .window_description = bytes,
            .window_id = kForm1WindowId,
            .events = Form1Events(),
            .global_slot = &global_slot};
}

class StartEntryTest : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
    std::vector<std::uint8_t> bytes = test::WrittenForm1().bytes;
};

TEST_F(StartEntryTest, RunsTheWindowFromItsBytesAndEndsWithZeroWhenItIsUnloaded) {
    EXPECT_EXIT(StartEntry(Project(bytes), windowing), ::testing::ExitedWithCode(0), "shown: 34 controls");
}

TEST_F(StartEntryTest, AnUnreadableDescriptionIsShownAndEndsWithFailureBeforeAnyWindow) {
    bytes[1] = 0x00;
    EXPECT_EXIT(StartEntry(Project(bytes), windowing), ::testing::ExitedWithCode(1),
                "^KORVALE: window description, byte 0: the leading bytes[^\n]*\n$");
}

TEST_F(StartEntryTest, AWindowThatCannotBeMadeIsShownAsAnErrorAndEndsWithFailure) {
    windowing.can_show = false;
    EXPECT_EXIT(StartEntry(Project(bytes), windowing), ::testing::ExitedWithCode(1),
                "^KORVALE: Run-time error 7:\n\nCannot create the window Form1\n$");
    windowing.can_show = true;
}

TEST_F(StartEntryTest, ADescriptionOfAnotherWindowIsRefused) {
    ProjectDescription project = Project(bytes);
    project.window_id.data1 ^= 1;
    EXPECT_EXIT(StartEntry(project, windowing), ::testing::ExitedWithCode(1), "^KORVALE: [^\n]*Form1\n$");
}

TEST_F(StartEntryTest, AnUnhandledRunTimeErrorIsShownAndEndsWithFailure) {
    // No handler of the program fails on its own, so this project binds one
    // that raises a run-time error to the button the loop presses.
    static const EventBinding kFailing[] = {
        {"Command13", Event::Click, [](Form*) -> Status { throw RuntimeError(5, "Invalid call"); }}};
    ProjectDescription project = Project(bytes);
    project.events = kFailing;
    EXPECT_EXIT(StartEntry(project, windowing), ::testing::ExitedWithCode(1), "KORVALE: Run-time error 5:\n\nInvalid call");
}

}  // namespace

}  // namespace korvale::rt

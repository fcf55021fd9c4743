/*
 * Takes a program from its stored description to process exit: the window is read, checked, loaded
 * and run. Failures in reading, checking or loading end in Fail, which relies on the audience
 * being set first.
 */
#include "runtime/start_entry.h"

#include <cstdlib>
#include <string>

#include "runtime/application.h"
#include "runtime/description/description_reader.h"
#include "runtime/runtime_error.h"

namespace korvale::rt {
namespace {

// Whom to tell, and under what title, once the program has started. The
// unhandled course is a plain function, so it finds them here.
struct Audience {
    WindowingLayer* windowing;
    std::string_view title;
};
Audience audience{};

[[noreturn]] void Fail(const std::string& text) {
    audience.windowing->ShowError(audience.title, text);
    std::exit(EXIT_FAILURE);
}

void ShowAndEnd(const RuntimeError& error) {
    Fail("Run-time error " + std::to_string(error.number()) + ":\n\n" + error.what());
}

}  // namespace

void StartEntry(const ProjectDescription& project, WindowingLayer& windowing) {
    // Must come before the course is replaced, since ShowAndEnd reaches the windowing layer
    // through this record.
    audience = {&windowing, project.title};
    ReplaceUnhandledCourse(&ShowAndEnd);

    ReadResult read = ReadDescription(project.window_description);
    if (!read.form) Fail(read.error.Describe());
    if (read.form->window_id != project.window_id)
        Fail("The window description does not belong to " + std::string(project.startup_object));
    if (read.form->window.name != project.startup_object)
        Fail("The window description holds no window " + std::string(project.startup_object));

    Application application(windowing, project.events);
    // Loading is not inside DeliverEvent, so its run-time errors are caught here and given the
    // same ending.
    try {
        application.Load(std::move(*read.form));
    } catch (const RuntimeError& error) {
        ShowAndEnd(error);
    }
    application.Run();
    // std::exit does not unwind the stack, so the local application's destructor never runs.
    std::exit(EXIT_SUCCESS);
}

}  // namespace korvale::rt

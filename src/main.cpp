#include <cstdint>

#include "runtime/project.h"
#include "runtime/win32/win32_start_entry.h"
#include "src/sign_chooser_window.h"

// The stored description of Form1, embedded whole by the build.
extern "C" const std::uint8_t korvale_form1_description[];
extern "C" const std::uint32_t korvale_form1_description_size;

// The process entry hands the project to the runtime and never returns.
int main() {
    const korvale::rt::ProjectDescription project{
        .title = "KORVALE",
        .startup_object = "Form1",
        .window_description = {korvale_form1_description, korvale_form1_description_size},
        .window_id = korvale::kForm1WindowId,
        .events = korvale::Form1Events(),
        .global_slot = &korvale::global_slot,
    };
    korvale::rt::win32::StartEntry(project);
}

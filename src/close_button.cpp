#include "runtime/form.h"
#include "runtime/frame.h"
#include "runtime/global.h"
#include "runtime/identifiers.h"
#include "runtime/object_var.h"
#include "runtime/runtime_error.h"
#include "src/sign_chooser_window.h"

// The close button: asks the runtime's Global object to unload the window.
// Once no window is loaded, the runtime ends the program.
namespace korvale {

rt::Global* global_slot = nullptr;

namespace {

constexpr rt::ClassDescriptor kGlobalClass{2, &rt::kGlobalClassId, &rt::kGlobalInterfaceId, 0};

// What one run keeps: the window it was given, the temporary that hands a
// counted reference of it to Unload, and the result.
struct CloseFrame {
    rt::Form* form;
    rt::ObjectVar<rt::Form> window;
    rt::Status result;
};

void ReleaseWindow(CloseFrame& frame) { rt::ReleaseRef(frame.window); }

rt::Status LeaveCloseHandler(CloseFrame& frame) {
    frame.form->Release();
    return frame.result;
}

constexpr auto kCleanup = rt::MakeCleanupDescriptor(&LeaveCloseHandler, &ReleaseWindow);

}  // namespace

rt::Status Command13_Click(rt::Form* form) {
    CloseFrame frame{form, {}, rt::kFail};
    return rt::RunFrame(kCleanup, frame, [](CloseFrame& f) {
        f.form->AddRef();
        f.window.Clear();
        if (!global_slot) rt::CreateOnFirstUse(kGlobalClass, &global_slot);
        rt::Global* global = global_slot;
        rt::Form* window = rt::CountedAssign(f.window, f.form);
        const rt::Status status = global->Unload(window);
        if (rt::Failed(status)) rt::ErrorCheck(status, global, rt::kGlobalInterfaceId, rt::Method::Unload);
        rt::ReleaseRef(f.window);
        f.result = rt::kOk;
    });
}

}  // namespace korvale

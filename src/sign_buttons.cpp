#include "runtime/bstr.h"
#include "runtime/frame.h"
#include "runtime/identifiers.h"
#include "runtime/object_var.h"
#include "runtime/runtime_error.h"
#include "src/sign_chooser_window.h"

// The twelve sign buttons: each press writes its sign's name into Label3.
// The twelve handlers are one family that differs only in the name.
namespace korvale {
namespace {

// The names, stored in the counted form that a Caption takes.
constexpr auto kAriete = rt::MakeCountedText(u"ARIETE");
constexpr auto kToro = rt::MakeCountedText(u"TORO");
constexpr auto kGemelli = rt::MakeCountedText(u"GEMELLI");
constexpr auto kCancro = rt::MakeCountedText(u"CANCRO");
constexpr auto kLeone = rt::MakeCountedText(u"LEONE");
constexpr auto kVergine = rt::MakeCountedText(u"VERGINE");
constexpr auto kBilancia = rt::MakeCountedText(u"BILANCIA");
constexpr auto kScorpione = rt::MakeCountedText(u"SCORPIONE");
constexpr auto kSagittario = rt::MakeCountedText(u"SAGITTARIO");
constexpr auto kCapricorno = rt::MakeCountedText(u"CAPRICORNO");
constexpr auto kPesci = rt::MakeCountedText(u"PESCI");
constexpr auto kAcquario = rt::MakeCountedText(u"ACQUARIO");

// What one run of a sign handler keeps: the window it was given, its one
// reference variable and its result.
struct SignFrame {
    rt::Form* form;
    rt::ObjectVar<rt::Label> label;
    rt::Status result;
};

// Gives back the label when a run-time error leaves the handler.
void ReleaseLabel(SignFrame& frame) { rt::ReleaseRef(frame.label); }

// Ends every run: drops the handler's own reference on the window.
rt::Status LeaveSignHandler(SignFrame& frame) {
    frame.form->Release();
    return frame.result;
}

template <const auto& kName>
rt::Status WriteSignName(rt::Form* form) {
    static constexpr auto kCleanup = rt::MakeCleanupDescriptor(&LeaveSignHandler, &ReleaseLabel);
    SignFrame frame{form, {}, rt::kFail};
    return rt::RunFrame(kCleanup, frame, [](SignFrame& f) {
        f.form->AddRef();
        f.label.Clear();
        rt::Label* label = rt::ObjectAssign(f.label, form1::Label3(*f.form));
        const rt::Status status = label->SetCaption(kName);
        if (rt::Failed(status)) rt::ErrorCheck(status, label, rt::kLabelInterfaceId, rt::Method::Caption);
        rt::ReleaseRef(f.label);
        f.result = rt::kOk;
    });
}

}  // namespace

rt::Status Command1_Click(rt::Form* form) { return WriteSignName<kAriete>(form); }
rt::Status Command2_Click(rt::Form* form) { return WriteSignName<kToro>(form); }
rt::Status Command3_Click(rt::Form* form) { return WriteSignName<kGemelli>(form); }
rt::Status Command4_Click(rt::Form* form) { return WriteSignName<kCancro>(form); }
rt::Status Command5_Click(rt::Form* form) { return WriteSignName<kLeone>(form); }
rt::Status Command6_Click(rt::Form* form) { return WriteSignName<kVergine>(form); }
rt::Status Command7_Click(rt::Form* form) { return WriteSignName<kBilancia>(form); }
rt::Status Command8_Click(rt::Form* form) { return WriteSignName<kScorpione>(form); }
rt::Status Command9_Click(rt::Form* form) { return WriteSignName<kSagittario>(form); }
rt::Status Command10_Click(rt::Form* form) { return WriteSignName<kCapricorno>(form); }
rt::Status Command11_Click(rt::Form* form) { return WriteSignName<kPesci>(form); }
rt::Status Command12_Click(rt::Form* form) { return WriteSignName<kAcquario>(form); }

}  // namespace korvale

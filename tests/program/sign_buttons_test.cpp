#include <gtest/gtest.h>

#include "runtime/identifiers.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/form1_fixture.h"

namespace korvale::test {
namespace {

struct SignPress {
    const char* button;
    const char16_t* name;
};

constexpr SignPress kSignPresses[] = {
    {"Command1", u"ARIETE"},     {"Command2", u"TORO"},       {"Command3", u"GEMELLI"},
    {"Command4", u"CANCRO"},     {"Command5", u"LEONE"},      {"Command6", u"VERGINE"},
    {"Command7", u"BILANCIA"},   {"Command8", u"SCORPIONE"},  {"Command9", u"SAGITTARIO"},
    {"Command10", u"CAPRICORNO"}, {"Command12", u"ACQUARIO"}, {"Command11", u"PESCI"},
};

using SignButtonsTest = Form1Test;

TEST_F(SignButtonsTest, Label3IsEmptyBeforeAnyPress) {
    EXPECT_EQ(Label3Text(Load()), u"");
}

TEST_F(SignButtonsTest, EachButtonWritesItsSignNameAndGivesBackItsReferences) {
    rt::Form& form = Load();
    rt::Label* label3 = form.ControlNamed<rt::Label>("Label3");
    ASSERT_NE(label3, nullptr);
    const auto form_count = form.RefCount();
    const auto label_count = label3->RefCount();
    for (const SignPress& press : kSignPresses) {
        Click(form, press.button);
        EXPECT_EQ(Label3Text(form), press.name) << press.button;
        EXPECT_EQ(form.RefCount(), form_count) << press.button;
        EXPECT_EQ(label3->RefCount(), label_count) << press.button;
        ASSERT_FALSE(windowing.repainted.empty());
        EXPECT_EQ(windowing.repainted.back(), label3) << "a new caption redraws Label3";
    }
    label3->Release();
    EXPECT_FALSE(unhandled);
}

TEST_F(SignButtonsTest, ALaterPressReplacesTheWholeText) {
    rt::Form& form = Load();
    Click(form, "Command9");   // SAGITTARIO, the longest name
    Click(form, "Command2");   // TORO, the shortest
    EXPECT_EQ(Label3Text(form), u"TORO");
    Click(form, "Command2");
    EXPECT_EQ(Label3Text(form), u"TORO");
}

// A Label3 whose Caption set reports the status a test chooses, and remembers
// what it was handed.
class ScriptedLabel : public rt::Label {
public:
    using Label::Label;
    rt::Status SetCaption(rt::Bstr text) override {
        ++calls;
        handed_chars = text.chars();
        handed_bytes = text.byte_count();
        return status;
    }
    static inline rt::Status status = rt::kOk;
    static inline int calls = 0;
    static inline const char16_t* handed_chars = nullptr;
    static inline std::uint32_t handed_bytes = 0;
};

rt::Ref<rt::Control> MakeScriptedLabel3(rt::Form& form, const rt::ControlDescription& description) {
    if (description.name == "Label3") return rt::MakeRef<ScriptedLabel>(form, description);
    return rt::MakeStandardControl(form, description);
}

class FailingCaptionTest : public Form1Test {
protected:
    void SetUp() override {
        Form1Test::SetUp();
        ScriptedLabel::calls = 0;
        form_ = &Load(&MakeScriptedLabel3);
        label3_ = form_->ControlNamed<rt::Label>("Label3");
        ASSERT_NE(label3_, nullptr);
    }
    void TearDown() override {
        if (label3_) label3_->Release();
        Form1Test::TearDown();
    }
    rt::Form* form_ = nullptr;
    rt::Label* label3_ = nullptr;
};

TEST_F(FailingCaptionTest, APositiveStatusIsSuccess) {
    ScriptedLabel::status = 1;
    EXPECT_EQ(Command1_Click(form_), rt::kOk);
    EXPECT_EQ(ScriptedLabel::calls, 1);
    EXPECT_FALSE(unhandled);
}

TEST_F(FailingCaptionTest, ANegativeStatusRaisesARunTimeErrorAndGivesBackBothReferences) {
    ScriptedLabel::status = static_cast<rt::Status>(0x800A0182u);
    const auto form_count = form_->RefCount();
    const auto label_count = label3_->RefCount();

    Click(*form_, "Command5");

    ASSERT_TRUE(unhandled);
    ASSERT_TRUE(unhandled->call);
    EXPECT_EQ(unhandled->call->status, ScriptedLabel::status);
    EXPECT_EQ(unhandled->call->object, label3_);
    EXPECT_EQ(unhandled->call->interface_id, rt::kLabelInterfaceId);
    EXPECT_EQ(unhandled->call->method, rt::Method::Caption);
    EXPECT_EQ(unhandled->number, 0x182);
    EXPECT_EQ(form_->RefCount(), form_count);
    EXPECT_EQ(label3_->RefCount(), label_count);
}

TEST_F(FailingCaptionTest, AnErrorCheckThatReturnsLetsTheHandlerFinish) {
    static int checks;
    checks = 0;
    const auto previous = rt::ReplaceErrorCheck([](const rt::FailedCall&) { ++checks; });
    ScriptedLabel::status = rt::kFail;
    const auto label_count = label3_->RefCount();

    EXPECT_EQ(Command3_Click(form_), rt::kOk);

    rt::ReplaceErrorCheck(previous);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(label3_->RefCount(), label_count);
}

TEST_F(FailingCaptionTest, AHandlerHandsOverTheStoredNameAndAllocatesNothing) {
    ScriptedLabel::status = rt::kOk;
    const std::size_t before = AllocationCount();
    Command12_Click(form_);
    const std::size_t after = AllocationCount();
    const char16_t* first = ScriptedLabel::handed_chars;
    Command12_Click(form_);

    EXPECT_EQ(after, before);
    EXPECT_EQ(std::u16string_view(first), u"ACQUARIO") << "eight characters and a 16-bit zero";
    EXPECT_EQ(ScriptedLabel::handed_bytes, 16u) << "the count holds bytes, not characters";
    EXPECT_EQ(ScriptedLabel::handed_chars, first) << "the same stored constant each time, not a copy";
}

}  // namespace
}  // namespace korvale::test

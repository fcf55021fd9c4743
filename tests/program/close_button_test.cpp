/*
 * Checks that pressing Command13 creates a Global once, keeps it in global_slot and has it unload
 * the window, and what is left behind when the creation or the unloading fails. The fixture swaps
 * the runtime's object factory for one that makes ScriptedGlobal objects. Tests steer and observe
 * these through static members, which SetUp resets before each test.
 */
#include <gtest/gtest.h>

#include "runtime/identifiers.h"
#include "tests/support/form1_fixture.h"

namespace korvale::test {
namespace {

// A Global whose Unload reports the status a test chooses; with a status of
// zero or more it really unloads.
class ScriptedGlobal : public rt::Global {
public:
    rt::Status Unload(rt::Form* form) override {
        // Recorded before the status is looked at, so failing calls count too.
        ++unloads;
        unloaded = form;
        if (rt::Failed(status)) return status;
        Global::Unload(form);
        return status;
    }
    // Static because the object is made inside the handler's call, when a test has no instance to
    // set up yet.
    static inline rt::Status status = rt::kOk;
    static inline int unloads = 0;
    static inline rt::Form* unloaded = nullptr;
};

class CloseButtonTest : public Form1Test {
protected:
    void SetUp() override {
        Form1Test::SetUp();
        creations = 0;
        ScriptedGlobal::status = rt::kOk;
        ScriptedGlobal::unloads = 0;
        ScriptedGlobal::unloaded = nullptr;
        previous_factory_ = rt::ReplaceObjectFactory(&MakeScriptedGlobal);
        // A Global left in the slot would keep the factory from being called and spoil the counts.
        ASSERT_EQ(global_slot, nullptr);
    }
    void TearDown() override {
        rt::ReplaceObjectFactory(previous_factory_);
        // The program keeps its Global to the end of the process; each test is one such process.
        if (global_slot) global_slot->Release();
        global_slot = nullptr;
        Form1Test::TearDown();
    }

    static rt::Global* MakeScriptedGlobal(const rt::Guid& class_id, const rt::Guid& interface_id) {
        ++creations;
        // EXPECT and not ASSERT, since ASSERT can only be used in functions returning void.
        EXPECT_EQ(class_id, rt::kGlobalClassId);
        EXPECT_EQ(interface_id, rt::kGlobalInterfaceId);
        return fail_creation ? nullptr : new ScriptedGlobal;
    }
    static inline int creations = 0;
    // SetUp does not reset this, so a test that sets it must clear it again.
    static inline bool fail_creation = false;

private:
    rt::ObjectFactory previous_factory_ = nullptr;
};

TEST_F(CloseButtonTest, FirstPressCreatesGlobalUnloadsTheWindowAndEndsTheLoop) {
    rt::Form& form = Load();
    form.AddRef();  // keep the object to look at after the runtime lets it go
    Click(form, "Command13");

    EXPECT_EQ(creations, 1);
    EXPECT_NE(global_slot, nullptr);
    EXPECT_EQ(ScriptedGlobal::unloads, 1);
    EXPECT_EQ(ScriptedGlobal::unloaded, &form) << "Unload gets the very window passed in";
    EXPECT_FALSE(form.loaded());
    EXPECT_EQ(windowing.destroyed.size(), 1u);
    EXPECT_EQ(windowing.quits, 1);
    EXPECT_FALSE(application.AnyLoaded());
    EXPECT_EQ(form.RefCount(), 1u) << "only the test's own reference is left";
    form.Release();
    EXPECT_FALSE(unhandled);
}

TEST_F(CloseButtonTest, AFilledSlotCreatesNoSecondGlobal) {
    // The first press unloads the window, so it is loaded afresh for the second.
    Click(Load(), "Command13");
    rt::Global* first = global_slot;
    Click(Load(), "Command13");
    EXPECT_EQ(creations, 1);
    EXPECT_EQ(global_slot, first);
    EXPECT_EQ(ScriptedGlobal::unloads, 2);
}

TEST_F(CloseButtonTest, ASuccessStatusCallsNoErrorCheckAndReturnsZero) {
    // Zero, a small positive value and the largest positive 32-bit one: success is decided by the
    // sign alone. The handler is called directly to see its result, which is zero even for a
    // status of 1.
    for (const rt::Status status : {0, 1, 0x7FFFFFFF}) {
        ScriptedGlobal::status = status;
        rt::Form& form = Load();
        EXPECT_EQ(Command13_Click(&form), rt::kOk) << status;
        EXPECT_FALSE(unhandled) << status;
    }
}

TEST_F(CloseButtonTest, ANegativeStatusRaisesARunTimeErrorAndGivesBackBothReferences) {
    // The top bit is set, so the value is negative as a signed status.
    ScriptedGlobal::status = static_cast<rt::Status>(0x80004005u);
    rt::Form& form = Load();
    const auto count = form.RefCount();

    Click(form, "Command13");

    // These two stop the test before an empty value is dereferenced below.
    ASSERT_TRUE(unhandled);
    ASSERT_TRUE(unhandled->call);
    EXPECT_EQ(unhandled->call->status, ScriptedGlobal::status);
    EXPECT_EQ(unhandled->call->object, global_slot);
    EXPECT_EQ(unhandled->call->interface_id, rt::kGlobalInterfaceId);
    EXPECT_EQ(unhandled->call->method, rt::Method::Unload);
    EXPECT_EQ(form.RefCount(), count);
    EXPECT_TRUE(form.loaded());
}

TEST_F(CloseButtonTest, AnErrorCheckThatReturnsLetsTheHandlerFinishAsAfterSuccess) {
    // Static so that the lambda can count without a capture, and set to zero separately because it
    // outlives a run of the test.
    static int checks;
    checks = 0;
    const auto previous = rt::ReplaceErrorCheck([](const rt::FailedCall&) { ++checks; });
    ScriptedGlobal::status = -1;
    rt::Form& form = Load();
    const auto count = form.RefCount();

    EXPECT_EQ(Command13_Click(&form), rt::kOk);

    // Put back before the expectations so that later tests get the usual check.
    rt::ReplaceErrorCheck(previous);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(form.RefCount(), count);
}

TEST_F(CloseButtonTest, AFailingCreationCallsNoUnloadAndGivesBackTheWindow) {
    fail_creation = true;
    rt::Form& form = Load();
    const auto count = form.RefCount();

    Click(form, "Command13");
    // Cleared before the assertion, which would leave the test early on failure and let the flag
    // reach the next one.
    fail_creation = false;

    ASSERT_TRUE(unhandled);
    EXPECT_EQ(unhandled->number, rt::kCannotCreateObject);
    EXPECT_EQ(ScriptedGlobal::unloads, 0);
    EXPECT_EQ(global_slot, nullptr);
    EXPECT_EQ(form.RefCount(), count);
    EXPECT_TRUE(form.loaded());
}

}  // namespace
}  // namespace korvale::test

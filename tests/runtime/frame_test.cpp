/*
 * Checks how RunFrame uses a cleanup descriptor, on a frame that records in a string which code
 * touched it. The body, the cleanup step and the exit point each append a word, so comparing one
 * trace shows both which of them ran and in what order.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/frame.h"

namespace korvale::rt {
namespace {

struct TraceFrame {
    std::string trace;
    // Starts as failure, so a kOk from the normal run can only be the body's own assignment, read
    // back by Exit.
    Status result = kFail;
};

void Cleanup(TraceFrame& f) { f.trace += "cleanup;"; }
Status Exit(TraceFrame& f) {
    f.trace += "exit;";
    return f.result;
}

constexpr auto kDescriptor = MakeCleanupDescriptor(&Exit, &Cleanup);

TEST(FrameTest, DescriptorHoldsItsFixedWordsAndBothCodeAddresses) {
    EXPECT_EQ(kDescriptor.kind, 5);
    EXPECT_EQ(kDescriptor.frame_words, 8);
    EXPECT_EQ(kDescriptor.reserved, 0u);
    EXPECT_EQ(kDescriptor.exit_point, &Exit);
    EXPECT_EQ(kDescriptor.cleanup_step, &Cleanup);
    // Two 4-byte addresses leave 8 bytes for the other fields; builds with wider pointers skip the
    // size check.
    if constexpr (sizeof(void*) == 4) {
        EXPECT_EQ(sizeof(kDescriptor), 16u);
    }
}

TEST(FrameTest, NormalRunLeavesThroughTheExitPointOnly) {
    TraceFrame frame;
    const Status status = RunFrame(kDescriptor, frame, [](TraceFrame& f) {
        f.trace += "body;";
        f.result = kOk;
    });
    EXPECT_EQ(status, kOk);
    EXPECT_EQ(frame.trace, "body;exit;");
}

TEST(FrameTest, RunTimeErrorRunsCleanupThenExitPointAndGoesOn) {
    TraceFrame frame;
    EXPECT_THROW(RunFrame(kDescriptor, frame,
                          [](TraceFrame& f) {
                              f.trace += "body;";
                              throw RuntimeError(5, "failed");
                          }),
                 RuntimeError);
    EXPECT_EQ(frame.trace, "body;cleanup;exit;");
}

}  // namespace
}  // namespace korvale::rt

#pragma once

#include <cstdint>

#include "runtime/runtime_error.h"
#include "runtime/status.h"

namespace korvale::rt {

// What a handler tells its frame handler: the step that gives back the
// handler's local reference when a run-time error leaves it, and the exit
// point, which ends every run. The layout is the runtime's table entry of
// 16 bytes (in the 32-bit build) with its fixed kind and frame words.
template <class Frame>
struct CleanupDescriptor {
    std::uint16_t kind;
    std::uint16_t frame_words;
    Status (*exit_point)(Frame&);
    std::uint32_t reserved;
    void (*cleanup_step)(Frame&);
};

template <class Frame>
constexpr CleanupDescriptor<Frame> MakeCleanupDescriptor(Status (*exit_point)(Frame&),
                                                         void (*cleanup_step)(Frame&)) {
    return {5, 8, exit_point, 0, cleanup_step};
}

// The frame handler: runs a handler's body while registered for it. On the
// normal path the body leads to the exit point. When a run-time error leaves
// the body, the clean-up step runs, then the exit point, and the error goes
// on to whoever called the handler.
template <class Frame, class Body>
Status RunFrame(const CleanupDescriptor<Frame>& descriptor, Frame& frame, Body body) {
    try {
        body(frame);
    } catch (const RuntimeError&) {
        descriptor.cleanup_step(frame);
        descriptor.exit_point(frame);
        throw;
    }
    return descriptor.exit_point(frame);
}

}  // namespace korvale::rt

namespace korvale::rt {
// The descriptor's layout is fixed in the 32-bit build: two 16-bit words,
// a code address, a 32-bit word and a code address.
static_assert(sizeof(void*) != 4 || sizeof(CleanupDescriptor<int>) == 16);
}  // namespace korvale::rt

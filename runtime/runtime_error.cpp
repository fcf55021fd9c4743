#include "runtime/runtime_error.h"

#include <cstdio>
#include <cstdlib>

namespace korvale::rt {
namespace {

const char* MethodName(Method method) {
    switch (method) {
        case Method::Caption: return "Setting Caption";
        case Method::Unload: return "Unload";
    }
    return "A method";
}

// The error number of a failed call: the code of a status from this
// runtime's own facility, else the status itself.
std::int32_t ErrorNumber(Status status) {
    constexpr std::uint32_t kFacilityMask = 0x7FFF0000u;
    constexpr std::uint32_t kOwnFacility = 0x000A0000u;
    const auto bits = static_cast<std::uint32_t>(status);
    if ((bits & kFacilityMask) == kOwnFacility) return static_cast<std::int32_t>(bits & 0xFFFFu);
    return status;
}

std::string DescribeFailedCall(const FailedCall& call) {
    char text[96];
    std::snprintf(text, sizeof text, "%s failed with status 0x%08X", MethodName(call.method),
                  static_cast<unsigned>(call.status));
    return text;
}

// Before the start entry has a windowing layer there is nobody to show a box to.
void PrintAndExit(const RuntimeError& error) {
    std::fprintf(stderr, "Run-time error %d: %s\n", error.number(), error.what());
    std::exit(EXIT_FAILURE);
}

[[noreturn]] void RaiseFailedCall(const FailedCall& call) { throw FailedCallError(call); }

ErrorCheckFunction error_check = &RaiseFailedCall;
UnhandledErrorCourse unhandled_course = &PrintAndExit;

}  // namespace

FailedCallError::FailedCallError(const FailedCall& call)
    : RuntimeError(ErrorNumber(call.status), DescribeFailedCall(call)), call_(call) {}

void ErrorCheck(Status status, const Object* object, const Guid& interface_id, Method method) {
    error_check(FailedCall{status, object, interface_id, method});
}

ErrorCheckFunction ReplaceErrorCheck(ErrorCheckFunction check) {
    const ErrorCheckFunction old = error_check;
    error_check = check ? check : &RaiseFailedCall;
    return old;
}

void TakeUnhandledCourse(const RuntimeError& error) { unhandled_course(error); }

UnhandledErrorCourse ReplaceUnhandledCourse(UnhandledErrorCourse course) {
    const UnhandledErrorCourse old = unhandled_course;
    unhandled_course = course ? course : &PrintAndExit;
    return old;
}

}  // namespace korvale::rt

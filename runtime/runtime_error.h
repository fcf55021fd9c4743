#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "runtime/guid.h"
#include "runtime/object.h"
#include "runtime/status.h"

namespace korvale::rt {

// Which method of an interface the error check is told about.
enum class Method { Caption, Unload };

// A run-time error on its way out of a handler. It travels as an exception
// so the frame handler of each handler it leaves can run that handler's
// clean-up. `object` names the object that failed; it is for identifying it,
// not for calling it, since clean-up may already have let it go.
class RuntimeError : public std::runtime_error {
public:
    RuntimeError(std::int32_t number, const std::string& text)
        : std::runtime_error(text), number_(number) {}

    std::int32_t number() const { return number_; }

private:
    std::int32_t number_;
};

// Run-time error numbers of the runtime's own: the platform ran out of what
// a window needs, and a class that cannot be created.
inline constexpr std::int32_t kCannotShowWindow = 7;
inline constexpr std::int32_t kCannotCreateObject = 429;

// What the error check was given, kept with the error it raised.
struct FailedCall {
    Status status;
    const Object* object;
    Guid interface_id;
    Method method;
};

class FailedCallError : public RuntimeError {
public:
    explicit FailedCallError(const FailedCall& call);
    const FailedCall& call() const { return call_; }

private:
    FailedCall call_;
};

// The error check: given a failing status, raises a run-time error. It is
// replaceable, so tests can watch what it receives or make it return; null
// puts back the one that raises.
using ErrorCheckFunction = void (*)(const FailedCall&);

void ErrorCheck(Status status, const Object* object, const Guid& interface_id, Method method);
ErrorCheckFunction ReplaceErrorCheck(ErrorCheckFunction check);

// What happens to a run-time error that nothing handles: the platform's
// course (a message box, then the end of the process) unless replaced.
using UnhandledErrorCourse = void (*)(const RuntimeError&);

void TakeUnhandledCourse(const RuntimeError& error);
UnhandledErrorCourse ReplaceUnhandledCourse(UnhandledErrorCourse course);

}  // namespace korvale::rt

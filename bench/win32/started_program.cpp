/*
 * Starts a program, finds its window by searching the top-level windows for one its process owns,
 * and kills it when the object is destroyed. Waiting for the window is done by polling, and a
 * program that ends first or takes too long becomes an exception naming its path.
 */
#include "bench/win32/started_program.h"

#include <chrono>
#include <stdexcept>
#include <thread>

namespace korvale::bench {
namespace {

using std::chrono::milliseconds;

constexpr auto kStartBound = std::chrono::seconds(30);

std::runtime_error Failure(const std::wstring& path, const char* what) {
    return std::runtime_error(std::string(path.begin(), path.end()) + ": " + what);
}

struct WindowSearch {
    DWORD process_id;
    bool visible_only;
    HWND found = nullptr;
};

BOOL CALLBACK Visit(HWND window, LPARAM lparam) {
    auto& search = *reinterpret_cast<WindowSearch*>(lparam);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search.process_id || (search.visible_only && !IsWindowVisible(window))) return TRUE;
    search.found = window;
    // FALSE ends the enumeration, so the first match is the one kept.
    return FALSE;
}

HWND TopLevelWindowOf(DWORD process_id, bool visible_only) {
    WindowSearch search{process_id, visible_only};
    EnumWindows(&Visit, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace

StartedProgram::StartedProgram(const std::wstring& path) : path_(path) {
    // CreateProcessW may write into its command line, so it gets a modifiable string; the quotes
    // keep a path with spaces in one piece.
    std::wstring command_line = L"\"" + path + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (!CreateProcessW(path.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process_))
        throw Failure(path, "cannot be started");
}

StartedProgram::~StartedProgram() {
    TerminateProcess(process_.hProcess, 0);
    // TerminateProcess only begins the ending, so the handle is waited on.
    WaitForSingleObject(process_.hProcess, INFINITE);
    // Its windows go a moment after the process does.
    for (int tries = 0; tries < 1000 && HasWindows(); ++tries) std::this_thread::sleep_for(milliseconds(1));
    // The handles are closed last: while the process handle is open its id cannot be reused, so
    // HasWindows cannot match another process's windows.
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

HWND StartedProgram::VisibleWindow() const { return TopLevelWindowOf(process_.dwProcessId, true); }

bool StartedProgram::HasWindows() const { return TopLevelWindowOf(process_.dwProcessId, false) != nullptr; }

HWND StartedProgram::WaitForVisibleWindow() const {
    const auto started = std::chrono::steady_clock::now();
    for (;;) {
        if (HWND window = VisibleWindow()) return window;
        // A timeout of 0 only asks whether the process has already ended.
        if (WaitForSingleObject(process_.hProcess, 0) == WAIT_OBJECT_0) throw Failure(path_, "ended without a window");
        if (std::chrono::steady_clock::now() - started > kStartBound) throw Failure(path_, "shows no window");
        std::this_thread::sleep_for(milliseconds(1));
    }
}

void StartedProgram::WaitUntilIdle() const {
    // Zero means idle; running out the 30 seconds and a failed call both give something else.
    if (WaitForInputIdle(process_.hProcess, 30'000) != 0) throw Failure(path_, "never became idle");
}

}  // namespace korvale::bench

#pragma once

#include <windows.h>

#include <string>

namespace korvale::bench {

// A program started for a measurement and ended with it. It is killed, not
// closed: a Wine process that closes its window lingers about two seconds
// before it exits, which would overlap the next measurement.
class StartedProgram {
public:
    explicit StartedProgram(const std::wstring& path);
    ~StartedProgram();
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    // The program's visible top-level window, or null while it has none.
    HWND VisibleWindow() const;
    // Polls for that window every millisecond; throws if it never comes.
    HWND WaitForVisibleWindow() const;
    // Waits until it has done all it had to and waits for input.
    void WaitUntilIdle() const;

private:
    bool HasWindows() const;

    std::wstring path_;
    PROCESS_INFORMATION process_{};
};

}  // namespace korvale::bench

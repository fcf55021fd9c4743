// KORVALE.exe against the bare window, under the same Wine on the same
// screen: how long a press of a sign button takes to show on the screen,
// and how long the program takes to show its window.
//
// The driver is itself a Win32 program under that Wine: it needs nothing
// beyond the cross toolchain, its SendInput goes through the same input
// queue as the window tests' real input, and its screen DC reads back the
// pixels that each program has put on the X display, which is what a user
// sees. Each measurement alternates the two programs so that whatever else
// the machine does falls on both alike.
//
// Usage: window_bench PRESSES STARTS KORVALE.exe bare_window.exe
// (a count of 0 leaves that benchmark out).

#include <array>
#include <cstdio>
#include <exception>
#include <string>

#include "bench/win32/click_to_paint.h"
#include "bench/win32/start_up.h"

int wmain(int argc, wchar_t** argv) {
    using namespace korvale::bench;
    if (argc != 5) {
        std::fprintf(stderr, "usage: window_bench PRESSES STARTS KORVALE.exe bare_window.exe\n");
        return 2;
    }
    try {
        const int presses = std::stoi(argv[1]);
        const int starts = std::stoi(argv[2]);
        const std::array<std::wstring, 2> programs{argv[3], argv[4]};
        if (presses > 0)
            Report("Click to paint: from a sign button's release to Label3's first changed pixel on the screen",
                   MeasureClickToPaint(programs, presses));
        if (starts > 0)
            Report("Start-up: from creating the process to its window being visible",
                   MeasureStartUp(programs, starts));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "window_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}

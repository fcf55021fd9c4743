#include "bench/win32/start_up.h"

#include <chrono>
#include <thread>

#include "bench/win32/started_program.h"

namespace korvale::bench {
namespace {

using Clock = std::chrono::steady_clock;

// An unmeasured start of each program first: the first reads its files
// from the disk.
constexpr int kWarmUpStarts = 1;
// After a program has gone, for the display to finish with its window.
constexpr auto kRest = std::chrono::milliseconds(50);

double TimeToVisibleWindow(const std::wstring& path) {
    const Clock::time_point spawned = Clock::now();
    const StartedProgram program(path);
    program.WaitForVisibleWindow();
    return std::chrono::duration<double, std::milli>(Clock::now() - spawned).count();
}

}  // namespace

std::array<Series, 2> MeasureStartUp(const std::array<std::wstring, 2>& programs, int starts) {
    std::array<Series, 2> series{Series{ProgramName(programs[0]), {}}, Series{ProgramName(programs[1]), {}}};
    for (int start = 0; start < kWarmUpStarts + starts; ++start)
        for (std::size_t i = 0; i < programs.size(); ++i) {
            const double taken = TimeToVisibleWindow(programs[i]);
            if (start >= kWarmUpStarts) series[i].milliseconds.push_back(taken);
            std::this_thread::sleep_for(kRest);
        }
    return series;
}

}  // namespace korvale::bench

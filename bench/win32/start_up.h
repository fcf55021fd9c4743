#pragma once

#include <array>
#include <string>

#include "bench/win32/figures.h"

namespace korvale::bench {

// Starts each program `starts` times, one and then the other, and gives
// each start's time from the process's creation to its window being
// visible. Each is killed once its window shows.
std::array<Series, 2> MeasureStartUp(const std::array<std::wstring, 2>& programs, int starts);

}  // namespace korvale::bench

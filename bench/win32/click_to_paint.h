#pragma once

#include <array>
#include <string>

#include "bench/win32/figures.h"

namespace korvale::bench {

// Starts both programs and presses their sign buttons in turn, one program
// and then the other, `presses` times each, alternating within each program
// between Command1 and Command2 so that every press changes Label3. Gives
// each press's time from the button's release to the first change of
// Label3's pixels on the screen.
std::array<Series, 2> MeasureClickToPaint(const std::array<std::wstring, 2>& programs, int presses);

}  // namespace korvale::bench

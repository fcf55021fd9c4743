#pragma once

#include <array>
#include <string>
#include <vector>

namespace korvale::bench {

// The times one program took in a benchmark, in milliseconds.
struct Series {
    std::wstring program;
    std::vector<double> milliseconds;
};

// The name a report gives a program: its file name.
std::wstring ProgramName(const std::wstring& path);

// Prints the benchmark's title, each program's median with the range of its
// middle half, and the ratio of the first program's median to the second's.
void Report(const char* title, const std::array<Series, 2>& series);

}  // namespace korvale::bench

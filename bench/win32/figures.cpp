/*
 * Turns the collected times of two programs into a printed summary, taking quantiles from a sorted
 * copy so that the caller's series keep their order.
 */
#include "bench/win32/figures.h"

#include <algorithm>
#include <cstdio>

namespace korvale::bench {
namespace {

// The value at a fraction of the way through the sorted values, between
// its two neighbours where it falls between them.
double Quantile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    // With four values and a fraction of 0.25, place is 0.75, so the result lies three quarters of
    // the way from the first value to the second.
    const double place = fraction * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(place);
    // At a fraction of 1, or with a single value, below is already the last index, so above is
    // held there.
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (place - static_cast<double>(below));
}

double Median(const std::vector<double>& values) { return Quantile(values, 0.5); }

}  // namespace

std::wstring ProgramName(const std::wstring& path) { return path.substr(path.find_last_of(L"\\/") + 1); }

void Report(const char* title, const std::array<Series, 2>& series) {
    std::printf("%s\n", title);
    for (const Series& one : series)
        std::printf("  %-16ls median %8.2f ms  (middle half %.2f to %.2f ms, %zu runs)\n", one.program.c_str(),
                    Median(one.milliseconds), Quantile(one.milliseconds, 0.25), Quantile(one.milliseconds, 0.75),
                    one.milliseconds.size());
    std::printf("  %ls/%ls ratio of medians: %.3f\n", series[0].program.c_str(), series[1].program.c_str(),
                Median(series[0].milliseconds) / Median(series[1].milliseconds));
    std::fflush(stdout);
}

}  // namespace korvale::bench

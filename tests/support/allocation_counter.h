#pragma once

#include <cstddef>

namespace korvale::test {

// Counts every allocation made through operator new in this test program.
std::size_t AllocationCount();

}  // namespace korvale::test

#pragma once
// Counts heap allocations made by the benchmark binary (global operator new is replaced in
// AllocationCounter.cpp), so a benchmark can report allocations per iteration.
#include <cstddef>

namespace bench {
std::size_t AllocationCount();
}  // namespace bench

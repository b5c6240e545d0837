#pragma once

#include <malloc.h>

#include <climits>

namespace quor::bench {

/// The bytes that the process has allocated and not freed, the allocator's overhead included.
inline double heapInUse() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

/// From now on freed memory stays in the process. Otherwise chance decides which of the benchmarks that build and free
/// much data pay for fresh pages in every iteration, and their ratios say nothing.
inline void keepFreedMemory() {
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
    mallopt(M_MMAP_MAX, 0);
}

}  // namespace quor::bench

#pragma once

#include <malloc.h>

namespace quor::bench {

/// The bytes that the process has allocated and not freed, the allocator's overhead included.
inline double heapInUse() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

}  // namespace quor::bench

#pragma once

#include <malloc.h>

/// Has freed pictures go back to the system. Left to itself, the allocator learns from the first one to keep blocks of
/// that size for good.
inline void tuneAllocator() {
    constexpr int kLargeBlockBytes = 4 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    // The software renderer takes and frees a window's worth of scratch pixels in every frame.
    mallopt(M_TRIM_THRESHOLD, 2 * kLargeBlockBytes);
    // What a decoding thread has freed then serves the main thread.
    mallopt(M_ARENA_MAX, 1);
}

/*
 * Finds the 2 MiB-aligned part inside a block and, on Linux, advises the kernel to back only that
 * part with huge pages.
 */
#include "platform/memoryadvice.h"

#include <cstdint>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace MemoryAdvice {

void preferHugePages(const void *data, std::size_t bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t hugePage = std::uintptr_t(2) << 20;
    if (!data || bytes < 2 * hugePage)
        return;
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    // The start is rounded up and the end rounded down. For example, a 5 MiB block at 0x100000
    // gives first 0x200000 and last 0x600000, so 4 MiB are advised.
    const std::uintptr_t first = (start + hugePage - 1) & ~(hugePage - 1);
    const std::uintptr_t last = (start + bytes) & ~(hugePage - 1);
    if (last > first) // advice only; a refusal changes nothing
        ::madvise(reinterpret_cast<void *>(first), last - first, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
#endif
}

} // namespace MemoryAdvice

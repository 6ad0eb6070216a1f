#pragma once

#include <cstddef>

namespace MemoryAdvice {

// Asks the kernel to back a large, freshly allocated block with huge pages. Filling half a
// million readings touches tens of megabytes at once, and under virtualisation each 4 KiB page
// fault is costly; with 2 MiB pages there are 512 times fewer. Only the 2 MiB-aligned inside of
// the block is advised, small blocks are left alone, and where the kernel does not offer it
// nothing changes.
void preferHugePages(const void *data, std::size_t bytes);

} // namespace MemoryAdvice

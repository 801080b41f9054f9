#include "platform/desktop/heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace kolvash {

void tuneHeapForPictures() {
  constexpr int megabyte = 1 << 20;
  // Everything comes from the one heap, whatever its size and whichever thread asks.
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, 32 * megabyte);
  mallopt(M_TRIM_THRESHOLD, 512 * megabyte);
  // Small freed blocks would otherwise lie unmerged in the gaps that the next pictures need.
  mallopt(M_MXFAST, 0);
  // Only addresses are set aside; no memory is taken until it is used.
  mallopt(M_TOP_PAD, 256 * megabyte);

  const auto heapEnd = [] { return reinterpret_cast<std::uintptr_t>(sbrk(0)) & -getpagesize(); };
  const std::uintptr_t before = heapEnd();
  void* volatile growth = malloc(16 * megabyte);
  madvise(reinterpret_cast<void*>(before), heapEnd() - before, MADV_HUGEPAGE);
  free(growth);
}

}  // namespace kolvash

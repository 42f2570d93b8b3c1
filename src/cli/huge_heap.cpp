// The first megabytes of the heap on transparent huge pages, where the kernel offers them.
#include "cli/huge_heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace zorvanka::cli {

namespace {

// Held for the whole run, never touched.
void* filler = nullptr;

}  // namespace

// Every page a process touches first costs a fault; on some virtual machines one costs tens of
// microseconds, and a command's heap of a few hundred kilobytes cost more than its work (the
// windows' start took 500 faults fewer). Backed by one 2 MiB page it costs one fault.
void heap_on_huge_page(int pages) {
    if (kSanitizerAllocator) return;
    constexpr std::uintptr_t kHuge = std::uintptr_t{2} << 20;
    // Where the allocator's own adjustment ends up once a large block has come and gone (32 MiB
    // mapped apart, twice that before the heap is trimmed), set from the start: the blocks below
    // come from the heap, and a trim never cuts into the huge page.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    // Every thread allocates from this heap too: a thread's own arena would be a fresh mapping
    // whose every page faults (the windows' font threads allocate a megabyte while they start).
    mallopt(M_ARENA_MAX, 1);
    // A block larger than any free one comes from the top of the heap, which grows for it; given
    // back, it shows where the top begins.
    const std::uintptr_t span = kHuge * static_cast<std::uintptr_t>(pages);
    char* const room = static_cast<char*>(std::malloc(span + kHuge));
    if (room == nullptr) return;
    const auto top = reinterpret_cast<std::uintptr_t>(room);
    const bool grown = reinterpret_cast<std::uintptr_t>(sbrk(0)) >= top + span + kHuge;
    std::free(room);
    if (!grown) return;  // not a heap that grows by sbrk
    const std::uintptr_t aligned = (top + 4096 + kHuge - 1) & ~(kHuge - 1);
    // A block that is never touched fills the heap up to just below the boundary (it costs address
    // space only), so that the allocator's own headers stay off the huge page until it is marked.
    filler = std::malloc(aligned - top - 2048);
    if (filler == nullptr) return;
    if (reinterpret_cast<std::uintptr_t>(filler) != top) return;  // it came from elsewhere: leave the heap be
    madvise(reinterpret_cast<void*>(aligned), span, MADV_HUGEPAGE);
}

}  // namespace zorvanka::cli

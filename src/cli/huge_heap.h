// The first megabytes of the heap on transparent huge pages, where the kernel offers them.
#pragma once

namespace zorvanka::cli {

// A sanitizer's allocator is left alone.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kSanitizerAllocator = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
inline constexpr bool kSanitizerAllocator = true;
#else
inline constexpr bool kSanitizerAllocator = false;
#endif
#else
inline constexpr bool kSanitizerAllocator = false;
#endif

// Called once, before a command or the windows start their work, with the number of 2 MiB pages
// to mark. Does nothing where huge pages are not offered.
void heap_on_huge_page(int pages);

}  // namespace zorvanka::cli

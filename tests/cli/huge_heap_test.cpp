// After the set-up, what the process allocates first lies on huge pages where the kernel offers them.
#include "cli/huge_heap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace zorvanka::cli {
namespace {

long vmstat(const std::string& key) {
    std::ifstream in("/proc/vmstat");
    std::string name;
    long value = 0;
    while (in >> name >> value)
        if (name == key) return value;
    return -1;
}

// kB of the heap backed by huge pages (marking a part splits the heap into several mappings).
long heap_huge_kb() {
    std::ifstream in("/proc/self/smaps");
    std::string line;
    bool heap = false;
    long kb = 0;
    while (std::getline(in, line)) {
        if (line.substr(0, line.find(' ')).find('-') != std::string::npos)  // a mapping's first line
            heap = line.ends_with(" [heap]");
        else if (heap && line.starts_with("AnonHugePages:"))
            kb += std::stol(line.substr(14));
    }
    return kb;
}

bool in_heap(const void* block) {
    std::ifstream in("/proc/self/maps");
    std::string line;
    const auto address = reinterpret_cast<std::uintptr_t>(block);
    while (std::getline(in, line)) {
        if (!line.ends_with(" [heap]")) continue;
        std::uintptr_t from = 0, to = 0;
        char dash = 0;
        std::istringstream range(line);
        range >> std::hex >> from >> dash >> to;
        if (address >= from && address < to) return true;
    }
    return false;
}

TEST(HugeHeap, WhatTheProcessAllocatesFirstLiesOnHugePages) {
    if (kSanitizerAllocator) GTEST_SKIP() << "a sanitizer's allocator is left alone";
    std::ifstream mode("/sys/kernel/mm/transparent_hugepage/enabled");
    std::stringstream text;
    text << mode.rdbuf();
    if (text.str().empty() || text.str().find("[never]") != std::string::npos)
        GTEST_SKIP() << "this kernel offers no transparent huge pages";
    const long fallbacks = vmstat("thp_fault_fallback");
    heap_on_huge_page(2);
    // About what a walk of the demo allocates: a game and its text blocks, many small strings.
    std::vector<std::unique_ptr<char[]>> blocks;
    const auto allocate = [&](std::size_t size) {
        blocks.push_back(std::make_unique<char[]>(size));
        std::memset(blocks.back().get(), 1, size);
    };
    for (int i = 0; i < 600; ++i) allocate(i % 3 == 0 ? 1500 : 100);
    if (vmstat("thp_fault_fallback") > fallbacks) GTEST_SKIP() << "no huge page was free";
    EXPECT_GE(heap_huge_kb(), 2048);
    // Then what the windows allocate next: the main menu's backing store, 751 x 681 x 4 bytes.
    allocate(751 * 681 * 4);
    if (vmstat("thp_fault_fallback") > fallbacks) GTEST_SKIP() << "no second huge page was free";
    EXPECT_GE(heap_huge_kb(), 4096);
    // And what another thread allocates comes from the same heap, not from a fresh mapping.
    void* from_thread = nullptr;
    std::thread([&] { from_thread = std::malloc(1000); }).join();
    EXPECT_TRUE(in_heap(from_thread));
    std::free(from_thread);
}

}  // namespace
}  // namespace zorvanka::cli

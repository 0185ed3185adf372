/*
 * Blocks of 2 MiB or more are aligned to, and sized in, whole 2 MiB pages and marked for huge
 * pages; smaller blocks come from malloc, and free releases both.
 */
#include "forms/large_pages.h"

#include <sys/mman.h>

#include <cstdlib>

namespace forms {
namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;

}  // namespace

void* allocate_in_large_pages(std::size_t bytes) {
    if (bytes < kLargePage) return std::malloc(bytes);
    // Example: 3 MiB rounds up to 4 MiB.
    const std::size_t rounded = (bytes + kLargePage - 1) / kLargePage * kLargePage;
    void* block = std::aligned_alloc(kLargePage, rounded);
    if (block) madvise(block, rounded, MADV_HUGEPAGE);
    return block;
}

void free_large_pages(void* block) { std::free(block); }

}  // namespace forms

#pragma once
#include <cstddef>
#include <new>

namespace forms {

// Memory for large blocks (a window's image, a long recording) in the
// system's large pages where it gives them, so that filling a block costs a
// few page faults instead of thousands. Small blocks come from the heap.
void* allocate_in_large_pages(std::size_t bytes);
void free_large_pages(void* block);

// The same, as an allocator for standard containers.
template <class T>
struct LargePageAllocator {
    using value_type = T;
    LargePageAllocator() = default;
    template <class U>
    LargePageAllocator(const LargePageAllocator<U>&) {}
    T* allocate(std::size_t n) {
        if (void* block = allocate_in_large_pages(n * sizeof(T))) return static_cast<T*>(block);
        throw std::bad_alloc();
    }
    void deallocate(T* block, std::size_t) { free_large_pages(block); }
    bool operator==(const LargePageAllocator&) const { return true; }
};

}  // namespace forms

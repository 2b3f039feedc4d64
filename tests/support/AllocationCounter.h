// Counts every heap allocation of the program, so that a test or a benchmark can show that a piece
// of work allocates nothing. The replacement operators below are definitions, not declarations:
// include this header from exactly one source file of a program.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace testing_support {

inline std::atomic<uint64_t> gAllocationCount{0};
inline std::atomic<uint64_t> gReleaseCount{0};

// Allocations made so far by the whole program.
inline uint64_t AllocationCount() { return gAllocationCount.load(std::memory_order_relaxed); }
// Blocks given back so far (of any size; null pointers not counted).
inline uint64_t ReleaseCount() { return gReleaseCount.load(std::memory_order_relaxed); }
inline void CountRelease(void* p) {
  if (p) gReleaseCount.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace testing_support

// Kept out of line: inlined into a caller, the malloc/free pairs trip the compiler's check that
// memory from `new` is released with `delete`.
__attribute__((noinline)) void* operator new(std::size_t size) {
  testing_support::gAllocationCount.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
__attribute__((noinline)) void* operator new[](std::size_t size) { return operator new(size); }
__attribute__((noinline)) void operator delete(void* p) noexcept {
  testing_support::CountRelease(p);
  std::free(p);
}
__attribute__((noinline)) void operator delete[](void* p) noexcept { operator delete(p); }
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
__attribute__((noinline)) void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }

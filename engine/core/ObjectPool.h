// ObjectPool: the storage of game objects and components. A scene holds them by the thousand, all
// of a few sizes, made and destroyed together; so blocks of each size (rounded up to 16 bytes, up
// to kLargest) are cut from slabs that grow with use, and a freed block goes on its size's free
// list to be handed out again, instead of a call to the general heap for each. Larger objects use
// the heap. Slabs stay for the program's life. One thread, like the objects. Under the address
// sanitizer every block comes from the heap, so that the sanitizer still sees each object's life.
#pragma once

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define SNOWROLL_POOL_BYPASS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SNOWROLL_POOL_BYPASS 1
#endif
#endif

namespace engine::object_pool {

#ifdef SNOWROLL_POOL_BYPASS
inline constexpr bool kPooling = false;
#else
inline constexpr bool kPooling = true;
#endif
inline constexpr size_t kGranule = 16;
inline constexpr size_t kLargest = 512;

void* Allocate(size_t size);
void Release(void* block, size_t size);

struct Stats {
  size_t slabBytes = 0;  // taken from the heap for slabs
  size_t freeBytes = 0;  // of those, in blocks waiting on free lists or never handed out
};
Stats GetStats();

}  // namespace engine::object_pool

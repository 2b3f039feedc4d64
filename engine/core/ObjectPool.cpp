/*
 * Serves small blocks from one free list and one partly used slab per size class. Allocate takes
 * the most recently released block first, then cuts from the slab, and buys a new slab only when
 * both are exhausted. Release must get the size given to Allocate, because that alone picks the
 * class.
 */
#include "engine/core/ObjectPool.h"

#include <algorithm>
#include <new>

namespace engine::object_pool {
namespace {

constexpr size_t kClasses = kLargest / kGranule;
constexpr size_t kFirstSlabBlocks = 16;
[[maybe_unused]] constexpr size_t kLargestSlab = 64 * 1024;

// The link is stored inside the released block itself, so free lists need no extra memory.
struct FreeBlock {
  FreeBlock* next;
};

struct SizeClass {
  FreeBlock* free = nullptr;  // blocks given back, most recent first
  char* fresh = nullptr;      // the rest of the newest slab, never handed out yet
  char* freshEnd = nullptr;
  size_t nextSlabBlocks = kFirstSlabBlocks;
};

struct Pool {
  SizeClass classes[kClasses];
  size_t slabBytes = 0;
  size_t freeBytes = 0;
};

// Never destroyed: objects released during static destruction still find their pool.
Pool& ThePool() {
  static Pool* pool = new Pool();
  return *pool;
}

// Rounds up to whole granules, counted from 0: sizes 0 to 16 give class 0, 17 gives 1 and 512
// gives 31.
[[maybe_unused]] size_t ClassOf(size_t size) { return (std::max<size_t>(size, 1) + kGranule - 1) / kGranule - 1; }

}  // namespace

void* Allocate(size_t size) {
#ifdef SNOWROLL_POOL_BYPASS
  return ::operator new(size);
#else
  if (size > kLargest) return ::operator new(size);
  Pool& pool = ThePool();
  const size_t index = ClassOf(size);
  const size_t blockSize = (index + 1) * kGranule;
  SizeClass& c = pool.classes[index];
  if (FreeBlock* block = c.free) {
    c.free = block->next;
    pool.freeBytes -= blockSize;
    return block;
  }
  if (c.fresh == c.freshEnd) {
    const size_t bytes = c.nextSlabBlocks * blockSize;
    c.fresh = static_cast<char*>(::operator new(bytes));
    c.freshEnd = c.fresh + bytes;
    pool.slabBytes += bytes;
    pool.freeBytes += bytes;
    // Slabs double up to a cap: 512-byte blocks come 16, 32, 64, then 128 at a time.
    c.nextSlabBlocks = std::min(c.nextSlabBlocks * 2, std::max<size_t>(kLargestSlab / blockSize, 1));
  }
  void* block = c.fresh;
  c.fresh += blockSize;
  pool.freeBytes -= blockSize;
  return block;
#endif
}

void Release(void* block, [[maybe_unused]] size_t size) {
  if (!block) return;
#ifdef SNOWROLL_POOL_BYPASS
  ::operator delete(block);
#else
  if (size > kLargest) {
    ::operator delete(block);
    return;
  }
  Pool& pool = ThePool();
  const size_t index = ClassOf(size);
  SizeClass& c = pool.classes[index];
  auto* freed = static_cast<FreeBlock*>(block);
  freed->next = c.free;
  c.free = freed;
  pool.freeBytes += (index + 1) * kGranule;
#endif
}

Stats GetStats() {
  const Pool& pool = ThePool();
  return {pool.slabBytes, pool.freeBytes};
}

}  // namespace engine::object_pool

// The slot pool: reuse, stale handles after reuse, retired slots, iteration order, and values
// whose destructors touch the pool.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SlotPool.h"

namespace {

using engine::SlotId;
using engine::SlotPool;

TEST(SlotPoolTest, ReusesTheLastFreedSlotUnderANewGeneration) {
  SlotPool<std::string> pool;
  const SlotId a = pool.Create("a");
  const SlotId b = pool.Create("b");
  const SlotId c = pool.Create("c");
  EXPECT_EQ(a.index, 1u);
  EXPECT_EQ(c.index, 3u);
  pool.Destroy(a);
  pool.Destroy(c);
  const SlotId d = pool.Create("d");  // last freed first
  const SlotId e = pool.Create("e");
  EXPECT_EQ(d.index, c.index);
  EXPECT_EQ(e.index, a.index);
  EXPECT_NE(d.generation, c.generation);
  EXPECT_EQ(pool.SlotCount(), 3u);  // no new slot while free ones remain
  EXPECT_EQ(pool.Count(), 3u);
  EXPECT_EQ(*pool.Find(b), "b");
  EXPECT_EQ(*pool.Find(d), "d");
  EXPECT_EQ(*pool.Find(e), "e");
}

TEST(SlotPoolTest, StaleAndNullHandlesFindNothingAndDestroyNothing) {
  SlotPool<int> pool;
  const SlotId old = pool.Create(1);
  pool.Destroy(old);
  const SlotId reused = pool.Create(2);  // same slot, newer generation
  ASSERT_EQ(reused.index, old.index);
  const SlotId never = pool.Create(3);

  struct Case {
    const char* what;
    SlotId handle;
  };
  const Case cases[] = {
      {"null", SlotId{}},
      {"freed, slot reused", old},
      {"index past the end", SlotId{never.index + 1, never.generation}},
      {"newer generation than the slot's", SlotId{reused.index, reused.generation + 1}},
      {"generation zero", SlotId{reused.index, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(pool.IsValid(c.handle));
    EXPECT_EQ(pool.Find(c.handle), nullptr);
    EXPECT_FALSE(pool.Take(c.handle).has_value());
    EXPECT_FALSE(pool.Destroy(c.handle));
  }
  // None of that touched the live values.
  EXPECT_EQ(pool.Count(), 2u);
  EXPECT_EQ(*pool.Find(reused), 2);
  EXPECT_EQ(*pool.Find(never), 3);
  // A destroyed handle stays stale after a second destroy and after Clear.
  EXPECT_TRUE(pool.Destroy(reused));
  EXPECT_FALSE(pool.Destroy(reused));
  pool.Clear();
  EXPECT_FALSE(pool.IsValid(never));
  EXPECT_TRUE(pool.Empty());
}

TEST(SlotPoolTest, ASlotAtTheGenerationLimitIsRetiredSoOldHandlesNeverWrapBack) {
  SlotPool<int> pool(/*maxGeneration=*/3);
  std::vector<SlotId> seen;
  for (int i = 0; i < 3; ++i) {
    seen.push_back(pool.Create(i));
    pool.Destroy(seen.back());
  }
  EXPECT_EQ(seen[0].index, seen[2].index);
  EXPECT_EQ(seen[2].generation, 3u);
  const SlotId fresh = pool.Create(9);  // slot 1 is spent: a new slot
  EXPECT_EQ(fresh.index, 2u);
  for (const SlotId& s : seen) EXPECT_FALSE(pool.IsValid(s));
  EXPECT_EQ(*pool.Find(fresh), 9);
}

TEST(SlotPoolTest, DestroyResetsTheValueSoItsResourcesGoAtOnce) {
  SlotPool<std::shared_ptr<int>> pool;
  auto shared = std::make_shared<int>(5);
  const SlotId h = pool.Create(shared);
  EXPECT_EQ(shared.use_count(), 2);
  pool.Destroy(h);
  EXPECT_EQ(shared.use_count(), 1);
  const SlotId t = pool.Create(shared);
  std::optional<std::shared_ptr<int>> taken = pool.Take(t);
  ASSERT_TRUE(taken.has_value());
  EXPECT_EQ(taken->get(), shared.get());
  EXPECT_FALSE(pool.IsValid(t));
}

TEST(SlotPoolTest, IteratesLiveSlotsByIndexSkippingThoseDestroyedDuringTheWalk) {
  SlotPool<int> pool;
  std::vector<SlotId> h;
  for (int i = 0; i < 5; ++i) h.push_back(pool.Create(i * 10));
  pool.Destroy(h[1]);
  std::vector<int> visited;
  pool.ForEach([&](SlotId id, int& value) {
    EXPECT_EQ(pool.Find(id), &value);
    visited.push_back(value);
    if (value == 0) pool.Destroy(h[3]);  // later in the walk: skipped
    if (value == 20) pool.Create(99);    // created during the walk: not visited
  });
  EXPECT_EQ(visited, (std::vector<int>{0, 20, 40}));
  // Index access agrees with the handles.
  std::vector<int> byIndex;
  for (uint32_t i = pool.Begin(); i < pool.End(); ++i)
    if (const int* v = pool.At(i)) {
      byIndex.push_back(*v);
      EXPECT_TRUE(pool.IsValid(pool.HandleAt(i)));
    } else {
      EXPECT_FALSE(pool.HandleAt(i));
    }
  // 99 took the slot freed last (h[3]'s), ahead of the walk, and still was not visited.
  EXPECT_EQ(byIndex, (std::vector<int>{0, 20, 99, 40}));
}

// A value whose destructor creates in the same pool (a callback that schedules another one when
// it is dropped): freeing must not touch the slot after the pool has grown.
TEST(SlotPoolTest, AValueDestructorThatCreatesInThePoolIsSafe) {
  struct Pool;
  struct OnDrop {
    std::function<void()> call;
    OnDrop() = default;
    explicit OnDrop(std::function<void()> f) : call(std::move(f)) {}
    OnDrop(OnDrop&& o) noexcept : call(std::exchange(o.call, nullptr)) {}
    OnDrop& operator=(OnDrop&& o) noexcept {
      auto old = std::exchange(call, std::exchange(o.call, nullptr));
      if (old) old();
      return *this;
    }
    ~OnDrop() {
      if (call) call();
    }
  };
  SlotPool<OnDrop> pool;
  int created = 0;
  const SlotId h = pool.Create(OnDrop([&] {
    for (int i = 0; i < 64; ++i) pool.Create();  // grows the slot vector
    ++created;
  }));
  EXPECT_TRUE(pool.Destroy(h));
  EXPECT_EQ(created, 1);
  EXPECT_FALSE(pool.IsValid(h));
  EXPECT_EQ(pool.Count(), 64u);
}

// Each pool keeps its own handle type.
struct TestHandle {
  uint32_t index = 0;
  uint32_t generation = 0;
};

TEST(SlotPoolTest, WorksWithItsOwnersHandleType) {
  SlotPool<int, TestHandle> pool;
  const TestHandle h = pool.Create(7);
  EXPECT_EQ(*pool.Find(h), 7);
  EXPECT_TRUE(pool.Destroy(h));
  EXPECT_EQ(pool.Find(h), nullptr);
}

}  // namespace

// Where objects live: pooled storage handed out again after a destroy (and the objects made in it
// still correct, stale handles still finding nothing), and names and tags shared between objects
// and dropped with their last holder.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/SharedName.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"

namespace {

using testing_support::EngineTest;

class Counter : public engine::Component {
 public:
  int value = 0;
  int awakes = 0;
  void Awake() override { ++awakes; }
};

// Bigger than the pool's largest block: made on the heap, still destroyed cleanly.
class Bulky : public engine::Component {
 public:
  char payload[engine::object_pool::kLargest + 64] = {};
};

TEST(ObjectPoolTest, AFreedBlockIsHandedOutAgainForItsOwnSizeOnly) {
  if (!engine::object_pool::kPooling) GTEST_SKIP() << "the sanitizer build takes every block from the heap";
  void* a = engine::object_pool::Allocate(40);
  void* b = engine::object_pool::Allocate(40);
  void* other = engine::object_pool::Allocate(200);
  EXPECT_NE(a, b);
  const size_t freeBefore = engine::object_pool::GetStats().freeBytes;
  engine::object_pool::Release(a, 40);
  EXPECT_EQ(engine::object_pool::GetStats().freeBytes, freeBefore + 48);  // rounded up to 16 bytes
  void* c = engine::object_pool::Allocate(200);  // another size: not the freed block
  EXPECT_NE(c, a);
  void* d = engine::object_pool::Allocate(33);  // same rounded size: the freed block
  EXPECT_EQ(d, a);
  EXPECT_EQ(engine::object_pool::GetStats().freeBytes, freeBefore - 208);
  for (auto [p, n] : {std::pair{b, 40}, std::pair{other, 200}, std::pair{c, 200}, std::pair{d, 33}})
    engine::object_pool::Release(p, static_cast<size_t>(n));
}

TEST_F(EngineTest, ObjectsMadeInReusedStorageAreWholeAndOldHandlesStayEmpty) {
  // A first generation of objects, then all destroyed: their storage goes back to the pool.
  std::vector<engine::Ref<Counter>> old;
  std::vector<engine::ObjectId> oldObjects;
  std::set<const void*> oldStorage;
  for (int i = 0; i < 300; ++i) {
    engine::GameObject* g = Create("Old");
    g->SetTag("Block");
    auto* c = g->AddComponent<Counter>();
    c->value = i;
    old.emplace_back(c);
    oldObjects.push_back(g->Id());
    oldStorage.insert(g);
    oldStorage.insert(c);
  }
  for (const engine::ObjectId id : oldObjects)
    World().DestroyImmediate(static_cast<engine::GameObject*>(engine::Object::Find(id)));

  // The second generation reuses that storage; each object is made fresh in it.
  std::vector<Counter*> fresh;
  size_t reused = 0;
  for (int i = 0; i < 300; ++i) {
    engine::GameObject* g = Create("New", i % 2 ? &fresh.back()->GetTransform() : nullptr);
    auto* c = g->AddComponent<Counter>();
    c->value = 1000 + i;
    fresh.push_back(c);
    reused += oldStorage.count(g) + oldStorage.count(c);
  }
  if (engine::object_pool::kPooling) {
    EXPECT_GT(reused, 300u);
  }
  for (const auto& ref : old) EXPECT_EQ(ref.Get(), nullptr);
  for (const engine::ObjectId id : oldObjects) EXPECT_EQ(engine::Object::Find(id), nullptr);
  for (int i = 0; i < 300; ++i) {
    Counter* c = fresh[static_cast<size_t>(i)];
    engine::GameObject& g = c->GetGameObject();
    EXPECT_EQ(g.Name(), "New");
    EXPECT_EQ(g.Tag(), "Untagged");
    EXPECT_TRUE(g.ActiveSelf());
    EXPECT_EQ(c->value, 1000 + i);
    EXPECT_EQ(c->awakes, 1);
    EXPECT_EQ(g.GetComponent<Counter>(), c);
    EXPECT_EQ(&g.GetTransform(), g.GetComponent<engine::Transform>());
    EXPECT_EQ(g.GetTransform().Position(), glm::vec3(0.0f));
    EXPECT_EQ(engine::Object::Find(c->Id()), c);
  }
}

TEST_F(EngineTest, ComponentsLargerThanThePoolsBlocksLiveOnTheHeap) {
  engine::GameObject* g = Create("Bulky");
  auto* bulky = g->AddComponent<Bulky>();
  bulky->payload[sizeof(bulky->payload) - 1] = 7;
  engine::Ref<Bulky> ref(bulky);
  World().DestroyImmediate(g);
  EXPECT_EQ(ref.Get(), nullptr);
}

TEST(SharedNameTest, OneEntryPerTextDroppedWithItsLastHolder) {
  const size_t before = engine::SharedName::EntryCount();
  {
    engine::SharedName a("SharedNameTest-A");
    engine::SharedName b(std::string("SharedNameTest-") + "A");
    engine::SharedName c("SharedNameTest-C");
    EXPECT_EQ(&a.Str(), &b.Str());  // one stored text
    EXPECT_EQ(engine::SharedName::EntryCount(), before + 2);
    engine::SharedName copy = a;
    a = c;  // b and copy still hold "A"
    EXPECT_EQ(a.Str(), "SharedNameTest-C");
    EXPECT_EQ(copy.Str(), "SharedNameTest-A");
    b = engine::SharedName();
    EXPECT_EQ(b.Str(), "");
    EXPECT_EQ(engine::SharedName::EntryCount(), before + 2);
    copy = std::move(c);  // the last holder of "A" lets go
    EXPECT_EQ(engine::SharedName::EntryCount(), before + 1);
    EXPECT_EQ(copy.Str(), "SharedNameTest-C");
    EXPECT_EQ(c.Str(), "");  // moved from: empty
  }
  EXPECT_EQ(engine::SharedName::EntryCount(), before);
  EXPECT_TRUE(engine::SharedName("") == "");
}

TEST_F(EngineTest, RenamedObjectsKeepTheirOwnNamesAndTags) {
  engine::GameObject* a = Create("Same");
  engine::GameObject* b = Create("Same");
  b->SetName("Other");
  a->SetTag("Ground");
  EXPECT_EQ(a->Name(), "Same");
  EXPECT_EQ(b->Name(), "Other");
  EXPECT_TRUE(a->CompareTag("Ground"));
  EXPECT_TRUE(b->CompareTag("Untagged"));
  const size_t withBoth = engine::SharedName::EntryCount();
  World().DestroyImmediate(a);  // the last "Same" and "Ground"
  EXPECT_EQ(engine::SharedName::EntryCount(), withBoth - 2);
}

}  // namespace

// Scene singletons: lazy lookup, the duplicate rule at creation, surviving and re-finding across
// scene reloads, and a cached handle that empties with its engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/VeskSingletonBehaviour.h"
#include "tests/support/EngineFixture.h"

namespace {

// Exercises the shared lookup I() and the creation rule of VeskSingletonBehaviour through two
// small manager types. The IsDontDestroy flag decides the outcome: with it set a manager moves to
// the persistent scene and a later copy is removed, without it copies live side by side and go
// with their scene. The flag is read when the object wakes, so tests that clear it build the
// object suspended first. The value field tells one instance from another.
class Manager : public VeskSingletonBehaviour<Manager> {
 public:
  int value = 0;
};

class OtherManager : public VeskSingletonBehaviour<OtherManager> {};

class SingletonTest : public testing_support::EngineTest {
 protected:
  // A manager object built suspended so its flag is set before its creation hook runs.
  Manager* MakeManager(const std::string& name, bool dontDestroy, engine::Scene* scene = nullptr) {
    engine::GameObject* g = World().CreateSuspended(name, nullptr, scene);
    Manager* m = g->AddComponent<Manager>();
    // The flag is true by default, so a plain AddComponent on a live object would already have
    // made the manager persistent.
    m->IsDontDestroy = dontDestroy;
    World().Wake(*g);
    return m;
  }
  // Every scene load builds one manager with the given flag, counting the loads.
  void UseSceneWithManager(bool dontDestroy) {
    World().SetSceneLoader([this, dontDestroy](engine::World&, engine::Scene& scene, const std::string&) {
      ++loads;
      MakeManager("Manager" + std::to_string(loads), dontDestroy, &scene);
      return engine::Status();
    });
  }
  // Also numbers the managers built by the loader, so a test can tell by name which load an
  // instance came from.
  int loads = 0;
};

TEST_F(SingletonTest, LookupIsEmptyBeforeAnyExistsThenFindsIt) {
  EXPECT_EQ(Manager::I(), nullptr);
  Manager* m = MakeManager("M", false);
  EXPECT_EQ(Manager::I(), m);
  EXPECT_EQ(OtherManager::I(), nullptr);  // one cache per type
}

TEST_F(SingletonTest, DefaultFlagKeepsTheManagerAcrossScenes) {
  Manager* m = Create("M")->AddComponent<Manager>();
  EXPECT_TRUE(m->IsDontDestroy);
  // Checked with no tick in between: the move to the persistent scene happens while the component
  // is being added.
  EXPECT_EQ(m->GetGameObject().GetScene(), &World().PersistentScene());
}

TEST_F(SingletonTest, SecondPersistentCopyRemovesItsWholeObject) {
  engine::GameObject* first = Create("First");
  first->AddComponent<Manager>();
  engine::GameObject* second = Create("Second");
  // The handles read as empty once their target is destroyed, which a raw pointer could not show.
  // The child is there to prove that the removal takes the whole object and not just the second
  // component.
  engine::Ref<engine::GameObject> child = Create("Child", &second->GetTransform());
  engine::Ref<Manager> duplicate = second->AddComponent<Manager>();
  Tick();
  EXPECT_FALSE(duplicate);
  EXPECT_FALSE(child);
  EXPECT_EQ(Manager::I(), first->GetComponent<Manager>());
}

TEST_F(SingletonTest, TwoPersistentCopiesInOneSceneKeepTheOneFoundFirst) {
  World().SetSceneLoader([](engine::World& w, engine::Scene& scene, const std::string&) {
    // Built together and woken together, as a scene file does.
    engine::GameObject* a = w.CreateSuspended("A", nullptr, &scene);
    // The values mark the copies, so the check after loading can tell that A survived and not
    // merely that one manager is left.
    a->AddComponent<Manager>()->value = 1;
    engine::GameObject* b = w.CreateSuspended("B", nullptr, &scene);
    b->AddComponent<Manager>()->value = 2;
    w.Wake(*a);
    w.Wake(*b);
    return engine::Status();
  });
  ASSERT_TRUE(World().LoadSceneNow("Twins"));
  Tick();
  auto all = World().FindObjectsByType<Manager>();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0]->value, 1);
  EXPECT_EQ(Manager::I(), all[0]);
}

TEST_F(SingletonTest, SceneBoundCopiesAreNeverDuplicates) {
  Manager* a = MakeManager("A", false);
  Manager* b = MakeManager("B", false);
  engine::Ref<Manager> ra = a, rb = b;
  Tick(3);
  EXPECT_TRUE(ra);
  EXPECT_TRUE(rb);
  // With two live managers the lookup returns the first one made.
  EXPECT_EQ(Manager::I(), a);
}

TEST_F(SingletonTest, SceneBoundManagerIsFoundAgainAfterReload) {
  UseSceneWithManager(false);
  ASSERT_TRUE(World().LoadSceneNow("Ingame"));
  // This lookup also fills the cache, so the one after the reload has to notice that the cached
  // manager is gone and search again.
  engine::Ref<Manager> before = Manager::I();
  ASSERT_TRUE(before);
  World().ReloadActiveScene();
  Tick();
  EXPECT_FALSE(before);
  Manager* after = Manager::I();
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(after->GetGameObject().Name(), "Manager2");
}

TEST_F(SingletonTest, PersistentManagerOutlivesReloadAndTheReloadedCopyGoes) {
  UseSceneWithManager(true);
  ASSERT_TRUE(World().LoadSceneNow("Ingame"));
  Manager* first = Manager::I();
  ASSERT_NE(first, nullptr);
  first->value = 42;  // per-play state that a reload does not reset
  World().ReloadActiveScene();
  Tick(2);
  // Two loads prove that the reload did build a second manager. Without this check, a count of one
  // could also mean that no copy was ever made.
  EXPECT_EQ(loads, 2);
  EXPECT_EQ(World().FindObjectsByType<Manager>().size(), 1u);
  ASSERT_EQ(Manager::I(), first);
  EXPECT_EQ(first->value, 42);
}

TEST_F(SingletonTest, LookupAfterDestroyIsEmptyUntilAnotherExists) {
  Manager* m = MakeManager("M", false);
  // Fills the cache before the destroy, so the empty result below comes from a handle that lost
  // its target.
  ASSERT_EQ(Manager::I(), m);
  engine::Destroy(&m->GetGameObject());
  Tick();
  EXPECT_EQ(Manager::I(), nullptr);
  Manager* again = MakeManager("M2", false);
  EXPECT_EQ(Manager::I(), again);
}

TEST_F(SingletonTest, InactiveManagerIsNotFound) {
  engine::GameObject* g = World().CreateSuspended("Off");
  g->AddComponent<Manager>()->IsDontDestroy = false;
  // Switched off before Wake, so the manager is never active, not even for its creation.
  // MakeManager wakes the object itself and would be too late here.
  g->SetActive(false);
  World().Wake(*g);
  EXPECT_EQ(Manager::I(), nullptr);
}

// A plain TEST, because the fixture brings an engine of its own and this case needs one engine to
// end before the next begins. The cache belongs to the type and outlives both.
TEST(SingletonAcrossEngines, CachedManagerReadsEmptyInTheNextEngine) {
  {
    engine::Engine first;
    engine::CreateGameObject("M")->AddComponent<Manager>();
    ASSERT_NE(Manager::I(), nullptr);
  }
  EXPECT_EQ(Manager::I(), nullptr);  // no engine runs
  engine::Engine second;
  EXPECT_EQ(Manager::I(), nullptr);
}

}  // namespace

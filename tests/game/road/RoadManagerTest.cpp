// RoadManager: road names and order, the current road, extending it, and clearing.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "game/road/RoadManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using glm::vec3;
using testing_support::EngineTest;

// Drives a road manager through creating, extending, clearing and destroying roads, checking both
// its own list and the scene's root objects. The two are compared separately because they can
// differ: ClearAll empties the list at once, while the road objects are checked for only after a
// Tick. SetUp makes a fresh manager for each test, and RootsNamed counts roots by exact name, so
// leftovers and duplicates both show.
class RoadManagerTest : public EngineTest {
 protected:
  void SetUp() override {
    // The base fixture has to be set up first, since Create needs its running world.
    EngineTest::SetUp();
    manager = Create("Roads")->AddComponent<RoadManager>();
  }
  size_t RootsNamed(const std::string& name) {
    size_t n = 0;
    for (engine::GameObject* g : World().ActiveScene()->Roots())
      if (g->Name() == name) ++n;
    return n;
  }
  RoadManager* manager = nullptr;
};

TEST_F(RoadManagerTest, RoadsAreNamedInOrderWithTwoPointsEach) {
  std::vector<engine::LineRenderer*> made;
  for (int i = 0; i < 3; ++i)
    made.push_back(manager->CreateRoad(vec3(static_cast<float>(i), 0, 0), vec3(static_cast<float>(i), 0, 5)));
  ASSERT_EQ(manager->Roads().size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(manager->Roads()[i].Get(), made[i]);
    EXPECT_EQ(made[i]->GetGameObject().Name(), "Road_" + std::to_string(i));
    // Roads have no parent, which is also what lets RootsNamed find them among the scene's roots.
    EXPECT_EQ(made[i]->GetTransform().Parent(), nullptr);
    EXPECT_EQ(made[i]->Positions(),
              (std::vector<vec3>{vec3(static_cast<float>(i), 0, 0), vec3(static_cast<float>(i), 0, 5)}));
  }
  EXPECT_EQ(manager->CurrentRoad(), made[2]);
}

TEST_F(RoadManagerTest, AddPositionExtendsTheCurrentRoadUntilClear) {
  EXPECT_FALSE(manager->HasCurrentRoad());
  manager->AddPosition(vec3(1, 1, 1));  // no current road: nothing
  EXPECT_TRUE(manager->Roads().empty());

  engine::LineRenderer* road = manager->CreateRoad(vec3(0, 0, 0), vec3(0, 0, 1));
  EXPECT_TRUE(manager->HasCurrentRoad());
  manager->AddPosition(vec3(2, 0, 3));
  EXPECT_EQ(road->Positions(), (std::vector<vec3>{{0, 0, 0}, {0, 0, 1}, {2, 0, 3}}));
  // The road's object moves to the newest point, while the points already stored keep their
  // values.
  EXPECT_EQ(road->GetTransform().Position(), vec3(2, 0, 3));

  manager->Clear();
  EXPECT_FALSE(manager->HasCurrentRoad());
  manager->AddPosition(vec3(9, 9, 9));
  // Still the two starting points plus the one added before Clear; the point (9, 9, 9) was dropped
  // because no road was current.
  EXPECT_EQ(road->PositionCount(), 3);
  Tick();
  // Cleared, not destroyed: still listed and in the scene.
  EXPECT_EQ(manager->Roads().size(), 1u);
  EXPECT_EQ(RootsNamed("Road_0"), 1u);

  // Creating a road after Clear makes a road current again, so extending can resume.
  manager->CreateRoad(vec3(0, 0, 0), vec3(1, 0, 0));
  EXPECT_TRUE(manager->HasCurrentRoad());
}

TEST_F(RoadManagerTest, ClearAllDestroysEveryRoadAndNamingStartsAgain) {
  manager->ClearAll();  // empty: nothing happens
  manager->CreateRoad(vec3(0), vec3(1));
  manager->CreateRoad(vec3(0), vec3(2));
  manager->ClearAll();
  // Checked before Tick: the list must be empty as soon as ClearAll returns, without waiting for
  // the objects to go.
  EXPECT_TRUE(manager->Roads().empty());
  EXPECT_FALSE(manager->HasCurrentRoad());  // its object is going away
  manager->AddPosition(vec3(5));            // and it is not extended any more
  Tick();
  EXPECT_EQ(RootsNamed("Road_0"), 0u);
  EXPECT_EQ(RootsNamed("Road_1"), 0u);
  // Numbering starts at 0 again instead of going on to Road_2, and by now no old root holds that
  // name.
  EXPECT_EQ(manager->CreateRoad(vec3(0), vec3(1))->GetGameObject().Name(), "Road_0");
}

TEST_F(RoadManagerTest, DestroyingTheManagerDestroysItsRoads) {
  manager->CreateRoad(vec3(0), vec3(1));
  manager->CreateRoad(vec3(0), vec3(2));
  Tick();
  EXPECT_EQ(RoadManager::I(), manager);
  engine::Destroy(&manager->GetGameObject());
  // Two frames leave room for the roads to disappear a frame later than the manager itself.
  Tick(2);
  EXPECT_EQ(RootsNamed("Road_0"), 0u);
  EXPECT_EQ(RootsNamed("Road_1"), 0u);
  // The singleton accessor must give null after the manager is gone, not the old pointer.
  EXPECT_EQ(RoadManager::I(), nullptr);
}

TEST_F(RoadManagerTest, IsTheScenesSingletonAndStaysInItsScene) {
  EXPECT_EQ(RoadManager::I(), manager);
  EXPECT_EQ(manager->GetGameObject().GetScene(), World().ActiveScene());
}

}  // namespace

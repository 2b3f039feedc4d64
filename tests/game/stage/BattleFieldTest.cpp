// The arena: its points read where they are at the time of the call, and an opponent without a
// character mover has no controller.
#include <gtest/gtest.h>

#include "StageFixture.h"
#include "engine/assets/Instantiate.h"
#include "game/stage/BattleField.h"

namespace {

class Arena : public stage_tests::StageTest {};

TEST_F(Arena, PointsFollowTheArenaAndTheOpponentFindsItsMover) {
  UseTempAssets();
  WriteArena("Prefabs/BattleField/A");
  auto made = engine::Instantiate("Prefabs/BattleField/A");
  ASSERT_TRUE(made.Ok()) << made.ErrorMessage();
  BattleField* arena = made.Value()->GetComponent<BattleField>();
  ASSERT_NE(arena, nullptr);
  EXPECT_EQ(arena->PlayerStandPosition(), glm::vec3(1, 0, 3));
  arena->GetTransform().SetPosition({0, 2, 50});
  EXPECT_EQ(arena->PlayerStandPosition(), glm::vec3(1, 2, 53));
  EXPECT_EQ(arena->EnemyStandPosition(), glm::vec3(0, 2, 50));  // not set in this template: the arena's own
  EXPECT_EQ(arena->Enemy()->Controller(), nullptr);
  arena->Init();
  EXPECT_NE(arena->Enemy()->Controller(), nullptr);
}

TEST_F(Arena, OpponentWithoutMoverHasNoController) {
  auto* enemy = Create("Enemy")->AddComponent<BattleEnemy>();
  enemy->Init();
  EXPECT_EQ(enemy->Controller(), nullptr);
}

}  // namespace

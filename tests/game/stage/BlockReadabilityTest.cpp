// Which blocks read as the player's to take: the rule (owner and level), and the locked look a
// block shows and gives back (see-through body, no snowball, a level mark only when asked).
#include <gtest/gtest.h>

#include "StageFixture.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/stage/BlockReadability.h"
#include "game/stage/FieldBlock.h"

namespace {

class BlockReadabilityTest : public stage_tests::StageTest {};

// Both conditions have to hold. Owner 1 at level 2 is enough for a level 2 block, so the level
// comparison is inclusive, while level 2 against a level 3 block fails. With another owner, even
// level 6 against level 0 fails.
TEST_F(BlockReadabilityTest, ABlockIsTakenOnlyByItsOwnerAtItsLevelOrAbove) {
  struct Case {
    int owner, level, chara, charaLevel;
    bool canTake;
  };
  const Case cases[] = {{1, 0, 1, 0, true},  {1, 2, 1, 2, true},  {1, 2, 1, 5, true},
                        {1, 3, 1, 2, false}, {2, 0, 1, 0, false}, {2, 0, 1, 6, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "owner " << c.owner << " level " << c.level << ", chara " << c.chara
                                    << " at level " << c.charaLevel);
    auto* block = Create("Block")->AddComponent<FieldBlock>();
    block->SetLevel(c.level);
    block->Init(c.owner);
    EXPECT_EQ(BlockReadability::CanPickUp(*block, c.chara, c.charaLevel), c.canTake);
  }
}

TEST_F(BlockReadabilityTest, ALockedBlockLooksSeeThroughAndGivesItsLookBack) {
  engine::GameObject* root = Create("Block");
  root->GetTransform().SetPosition({2.0f, 0.0f, 5.0f});
  auto* block = root->AddComponent<FieldBlock>();
  block->SetLevel(2);
  // The snowball gets its own renderer and is created before the body, so simply picking the first
  // renderer among the children would find the wrong one. The OpenMaterial check below tells the
  // two apart.
  engine::GameObject* ball = Create("SnowBall", &root->GetTransform());
  ball->AddComponent<engine::MeshRenderer>()->SetMaterial(std::make_shared<engine::Material>(glm::vec4(1.0f)));
  block->SetSnowBall(&ball->GetTransform());
  engine::GameObject* bodyObject = Create("Body", &root->GetTransform());
  // The body's centre sits at 0.6 and half of its 1.2 scale is another 0.6, which gives the top
  // height of 1.2 expected below. X and Z come from the root at (2, 0, 5).
  bodyObject->GetTransform().SetLocalPosition({0.0f, 0.6f, 0.0f});
  bodyObject->GetTransform().SetLocalScale(glm::vec3(1.2f));
  auto* body = bodyObject->AddComponent<engine::MeshRenderer>();
  const auto open = std::make_shared<engine::Material>(glm::vec4(0.4f, 0.8f, 0.7f, 1.0f));
  body->SetMaterial(open);
  block->Init(1);
  auto locked = std::make_shared<engine::Material>(glm::vec4(0.4f, 0.8f, 0.7f, 0.3f));

  EXPECT_EQ(block->OpenMaterial(), open) << "the body, not the snowball, is the block's look";
  const glm::vec3 top = block->TopPosition();
  EXPECT_NEAR(top.x, 2.0f, 1e-5f);
  EXPECT_NEAR(top.y, 1.2f, 1e-5f);
  EXPECT_NEAR(top.z, 5.0f, 1e-5f);

  block->ShowLocked(true, locked);
  EXPECT_EQ(body->SharedMaterial(), locked);
  EXPECT_FALSE(ball->ActiveSelf());

  // No material is passed when unlocking: the block has to bring back its own open material,
  // compared here by pointer, and switch the snowball on again.
  block->ShowLocked(false, nullptr);
  EXPECT_EQ(body->SharedMaterial(), open);
  EXPECT_TRUE(ball->ActiveSelf());
}

}  // namespace

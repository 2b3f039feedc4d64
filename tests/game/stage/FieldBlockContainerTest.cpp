// The generated block grid: positions with and without jitter, owners from the seeded shuffle, the
// order of the global generator's draws, and block templates that do not exist.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "StageFixture.h"
#include "engine/math/Random.h"
#include "game/stage/BlockOwnerOrder.h"
#include "game/stage/FieldBlock.h"
#include "game/stage/FieldBlockContainer.h"

namespace {

// Same orientation, up to the normalisation a transform applies.
testing::AssertionResult SameRotation(const glm::quat& a, const glm::quat& b) {
  // A quaternion and its negation describe the same rotation, so the sign of the dot product is
  // dropped. Normalising first keeps the result near 1 for equal rotations whatever the input
  // lengths.
  const float d = std::abs(glm::dot(glm::normalize(a), glm::normalize(b)));
  if (d > 1.0f - 1e-5f) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "rotations differ (|dot| = " << d << ")";
}

// Each test starts with a fresh container and a temporary asset folder, and writes just the block
// templates it needs. A template that a test does not write is therefore truly missing, which the
// error cases rely on.
class FieldBlocks : public stage_tests::StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    UseTempAssets();
    container = Create("Container")->AddComponent<FieldBlockContainer>();
  }
  FieldBlockContainer* container = nullptr;
};

TEST_F(FieldBlocks, DefaultGridIsCentredOnTheContainerAtHeightZero) {
  WriteBlock("Prefabs/Item/FieldBlock", 0);
  container->GetTransform().SetPosition({100.0f, 5.0f, 50.0f});  // positions are local to the container
  FieldSettingData data;
  ASSERT_TRUE(container->CreateBlocks(data, {1}).Ok());
  const auto& blocks = container->CreatedBlocks();
  ASSERT_EQ(blocks.size(), 20u);
  // The grid is centred by shifting it back half its span. Five columns 3 apart span 12, so x is 3
  // * i - 6; four rows 2 apart span 6, so z is 2 * j - 3.
  const float xs[] = {-6, -3, 0, 3, 6};
  const float zs[] = {-3, -1, 1, 3};
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 4; ++j) {
      // Depth runs fastest in the created list: column 2, row 1 is entry 2 * 4 + 1 = 9 and stands
      // at x 0, z -1.
      FieldBlock* block = blocks[static_cast<size_t>(i * 4 + j)].Get();
      ASSERT_NE(block, nullptr);
      EXPECT_EQ(block->GetTransform().Parent(), &container->GetTransform());
      const glm::vec3 p = block->GetTransform().LocalPosition();
      EXPECT_FLOAT_EQ(p.x, xs[i]) << i << "," << j;
      EXPECT_FLOAT_EQ(p.y, 0.0f);
      EXPECT_FLOAT_EQ(p.z, zs[j]) << i << "," << j;
      EXPECT_EQ(block->CharaId(), 1);
    }
}

TEST_F(FieldBlocks, JitterStaysWithinTheRangeAndIgnoresY) {
  WriteBlock("Prefabs/Item/FieldBlock", 0);
  FieldSettingData data;
  data.IsFieldBlockPositionRandom = true;
  // The Y range is deliberately large, so a jitter applied to height would show up against the
  // exact zero expected for p.y.
  data.PositionRandomValue = {2.0f, 7.0f, 2.0f};
  engine::Random::Seed(11);
  ASSERT_TRUE(container->CreateBlocks(data, {1}).Ok());
  const auto& blocks = container->CreatedBlocks();
  ASSERT_EQ(blocks.size(), 20u);
  float largest = 0.0f;
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 4; ++j) {
      const glm::vec3 p = blocks[static_cast<size_t>(i * 4 + j)]->GetTransform().LocalPosition();
      // Subtracting the unjittered grid position leaves the jitter alone. Column 4 has its base at
      // 3 * 4 - 6 = 6, so its block may stand anywhere from x 4 to x 8.
      const float dx = p.x - (3.0f * i - 6.0f), dz = p.z - (2.0f * j - 3.0f);
      EXPECT_LE(std::abs(dx), 2.0f);
      EXPECT_LE(std::abs(dz), 2.0f);
      EXPECT_EQ(p.y, 0.0f);
      largest = std::max({largest, std::abs(dx), std::abs(dz)});
    }
  EXPECT_GT(largest, 0.5f);  // the jitter did move the blocks
}

TEST_F(FieldBlocks, OwnersFollowTheSeededShuffleInGridOrder) {
  WriteBlock("Prefabs/Item/FieldBlock", 0);
  FieldSettingData data;
  data.BlockOrderSeed = 7;
  ASSERT_TRUE(container->CreateBlocks(data, {1, 2}).Ok());
  // Owner n of the shuffled array belongs to entry n of the created list. Changing the order in
  // which the grid is filled would hand blocks to other characters even with the same seed.
  const std::vector<int> expected = game::MakeBlockOwners(20, {1, 2}, 7);
  std::vector<int> owners;
  for (const auto& block : container->CreatedBlocks()) owners.push_back(block->CharaId());
  EXPECT_EQ(owners, expected);
}

TEST_F(FieldBlocks, EngineDrawsComeKindThenJitterThenOrientationPerBlock) {
  // Levels 11 to 14 make the kind readable from the block: a level of 13 can only have come from
  // template 3.
  for (int kind = 1; kind <= 4; ++kind) WriteBlock("Prefabs/Item/FieldBlock" + std::to_string(kind), 10 + kind, true);
  // A block standing in the template draws only its orientation, before the grid.
  FieldBlock* preplaced = Create("Pre", &container->GetTransform())->AddComponent<FieldBlock>();
  engine::Transform* preBall = &Create("PreBall", &preplaced->GetTransform())->GetTransform();
  preplaced->SetSnowBall(preBall);

  container->SetGrid(3, 2, 3.0f, 2.0f);
  FieldSettingData data;
  data.IsFieldBlockRandom = true;
  data.IsFieldBlockPositionRandom = true;
  data.PositionRandomValue = {1.5f, 0.0f, 0.5f};
  // One seed covers both calls below. InitLocatedBlocks has to run first, since its orientation
  // draw is the first value of the sequence that the replay follows.
  engine::Random::Seed(2024);
  container->InitLocatedBlocks(3);
  ASSERT_TRUE(container->CreateBlocks(data, {3}).Ok());

  // A separate generator with the same seed repeats the expected draws. The calls on it must stay
  // in the container's order: one draw added, dropped or swapped shifts the values that follow, so
  // later blocks stop matching too.
  engine::RandomGenerator replay(2024);
  const glm::quat preRotation = replay.RotationUniform();
  EXPECT_TRUE(SameRotation(preBall->LocalRotation(), preRotation));
  EXPECT_EQ(preplaced->CharaId(), 3);
  const auto& blocks = container->CreatedBlocks();
  ASSERT_EQ(blocks.size(), 6u);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 2; ++j) {
      SCOPED_TRACE(testing::Message() << "block " << i << "," << j);
      // The upper bound of the integer range is exclusive, so this gives kinds 1 to 4, the four
      // templates written above.
      const int kind = replay.Range(1, 5);
      // Only X and Z are drawn; Y takes no value from the sequence. The draws are uniform between
      // minus and plus the configured range of each axis.
      const float dx = replay.Range(-1.5f, 1.5f);
      const float dz = replay.Range(-0.5f, 0.5f);
      const glm::quat rotation = replay.RotationUniform();
      FieldBlock* block = blocks[static_cast<size_t>(i * 2 + j)].Get();
      EXPECT_EQ(block->Level(), 10 + kind);
      const glm::vec3 p = block->GetTransform().LocalPosition();
      // With three columns 3 apart the shift is 3, and with two rows 2 apart it is 1, so block (2,
      // 0) has its base at x 3, z -1 before jitter.
      EXPECT_FLOAT_EQ(p.x, 3.0f * i - 3.0f + dx);
      EXPECT_FLOAT_EQ(p.z, 2.0f * j - 1.0f + dz);
      ASSERT_NE(block->SnowBall(), nullptr);
      EXPECT_TRUE(SameRotation(block->SnowBall()->LocalRotation(), rotation));
    }
  // Comparing the whole generator state also catches extra draws made after the last block, which
  // no position or rotation would reveal.
  EXPECT_EQ(engine::Random::GetState(), replay.GetState());  // and nothing else was drawn
}

TEST_F(FieldBlocks, EmptyGridMakesNoBlocksAndNoDraws) {
  FieldSettingData data;
  data.IsFieldBlockRandom = true;
  data.IsFieldBlockPositionRandom = true;
  data.BlockPrefabPath = "Prefabs/Item/Nothing";  // never asked for
  // Either side being zero is enough for an empty grid, which counts as success and not as an
  // error. Both random options are on, so a draw made before looking at the size would change the
  // state.
  for (auto [w, d] : {std::pair{0, 4}, std::pair{5, 0}}) {
    container->SetGrid(w, d, 3.0f, 2.0f);
    engine::Random::Seed(5);
    const auto before = engine::Random::GetState();
    ASSERT_TRUE(container->CreateBlocks(data, {1}).Ok());
    EXPECT_TRUE(container->CreatedBlocks().empty());
    EXPECT_EQ(container->GetTransform().ChildCount(), 0u);
    EXPECT_EQ(engine::Random::GetState(), before);
  }
}

TEST_F(FieldBlocks, MissingBlockTemplatesAreErrorsThatPlaceNothing) {
  WriteBlock("Prefabs/Item/FieldBlock", 0);
  WriteBlock("Prefabs/Item/FieldBlock1", 0);
  WriteBlock("Prefabs/Item/FieldBlock2", 1);
  WriteBlock("Prefabs/Item/FieldBlock4", 3);  // kind 3 is missing
  struct Case {
    const char* name;
    std::string path;
    bool random;
    const char* missing;
  };
  // With random kinds the number is appended to the path, so the second case fails on FieldBlock3
  // although the bare FieldBlock template exists. The failure must not depend on which kind would
  // be drawn: all four have to be found before the first draw or placement.
  const Case cases[] = {
      {"bare path", "Prefabs/Item/Gone", false, "Prefabs/Item/Gone"},
      {"one of four kinds", "Prefabs/Item/FieldBlock", true, "Prefabs/Item/FieldBlock3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FieldSettingData data;
    data.BlockPrefabPath = c.path;
    data.IsFieldBlockRandom = c.random;
    engine::Random::Seed(1);
    const auto before = engine::Random::GetState();
    engine::Status s = container->CreateBlocks(data, {1});
    ASSERT_FALSE(s.Ok());
    EXPECT_NE(s.ErrorMessage().find("BlockPrefabPath"), std::string::npos) << s.ErrorMessage();
    // The quotes are part of the match, so the message has to give the exact path, kind number
    // included, and not just a longer or shorter one.
    EXPECT_NE(s.ErrorMessage().find(std::string("'") + c.missing + "'"), std::string::npos) << s.ErrorMessage();
    EXPECT_EQ(container->GetTransform().ChildCount(), 0u);
    EXPECT_EQ(engine::Random::GetState(), before);
  }
}

TEST_F(FieldBlocks, EmptyCharacterListIsAnError) {
  // The template exists, so the empty character list is the only thing that can fail here.
  WriteBlock("Prefabs/Item/FieldBlock", 0);
  engine::Status s = container->CreateBlocks(FieldSettingData{}, {});
  ASSERT_FALSE(s.Ok());
  EXPECT_NE(s.ErrorMessage().find("charaIds"), std::string::npos);
  EXPECT_EQ(container->GetTransform().ChildCount(), 0u);
}

}  // namespace

namespace {

// Grids past the limits are refused before anything is multiplied in int, allocated or placed:
// the error names the member and the limit, no block exists afterwards and no draw was made.
TEST_F(FieldBlocks, GridsPastTheLimitsAreRefusedBeforeAnythingIsPlaced) {
  WriteBlock("Prefabs/Item/FieldBlock", 0);
  // The product is checked as well as the sides: 1000 x 101 keeps both sides within 1000 but makes
  // 101000 blocks. 65536 x 65537 is 2^32 + 65536, which cut to 32 bits would leave 65536, below
  // the total limit, so the sides must be refused before multiplying.
  const struct {
    int width, depth;
    bool accepted;
    const char* mentions;
  } cases[] = {
      {1000, 1, true, ""},                                   // at the limit of a side
      {1, 1000, true, ""},
      {1001, 1, false, "_width: 1001 blocks, above the limit of 1000"},  // just past
      {1, 1001, false, "_depth: 1001 blocks"},
      {1000, 101, false, "101000 blocks, above the limit of 100000"},    // past the stage's total
      {65536, 65537, false, "_width: 65536"},                            // overflows int when multiplied
      {2147483647, 2, false, "_width: 2147483647"},
      {100000, 100000, false, "limit of 1000 per grid side"},            // far past
  };
  for (const auto& c : cases) {
    container->SetGrid(c.width, c.depth, 1.0f, 1.0f);
    FieldSettingData data;
    data.IsFieldBlockPositionRandom = true;  // each placed block draws
    engine::Random::Seed(11);
    // The first value after seeding serves as a probe. After seeding again, a refused call must
    // leave that same value as the next one drawn.
    const float before = engine::Random::Value();
    engine::Random::Seed(11);
    engine::Status s = container->CreateBlocks(data, {1});
    EXPECT_EQ(s.Ok(), c.accepted) << c.width << " x " << c.depth << ": " << s.ErrorMessage();
    if (c.accepted) {
      EXPECT_EQ(container->CreatedBlocks().size(), static_cast<size_t>(c.width) * static_cast<size_t>(c.depth));
      // The cases share one container, so the accepted blocks are removed here; otherwise they
      // would still be counted as children in the refused cases that follow.
      for (auto& block : container->CreatedBlocks()) engine::Engine::Current().GetWorld().DestroyImmediate(&block->GetGameObject());
      continue;
    }
    EXPECT_NE(s.ErrorMessage().find(c.mentions), std::string::npos) << s.ErrorMessage();
    EXPECT_TRUE(container->CreatedBlocks().empty());
    EXPECT_EQ(container->GetTransform().ChildCount(), 0u);
    EXPECT_EQ(engine::Random::Value(), before) << "no draw was made";
  }
  // At the stage's total, 1000 x 100 blocks pass the count. Placing that many is too slow here, so
  // the block template is missing: what stops the grid is the template, not the limit.
  container->SetGrid(1000, 100, 1.0f, 1.0f);
  FieldSettingData data;
  data.BlockPrefabPath = "Prefabs/Item/NoSuchBlock";
  engine::Status s = container->CreateBlocks(data, {1});
  ASSERT_FALSE(s.Ok());
  EXPECT_NE(s.ErrorMessage().find("BlockPrefabPath"), std::string::npos) << s.ErrorMessage();
  // 1000 * 100 is exactly 100000, so the total limit is inclusive. An error that does not mention
  // a limit shows that the grid got past the count and on to the template lookup.
  EXPECT_EQ(s.ErrorMessage().find("limit"), std::string::npos) << s.ErrorMessage();
  EXPECT_TRUE(container->CreatedBlocks().empty());
  EXPECT_EQ(container->GetTransform().ChildCount(), 0u);
}

}  // namespace

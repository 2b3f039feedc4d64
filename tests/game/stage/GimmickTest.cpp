// Gimmicks: ownership and colouring, the start point's Z taken at Init, reset and completion of a
// bridge's deck, and the after-gimmick flag.
#include <gtest/gtest.h>

#include "StageFixture.h"
#include "engine/assets/Instantiate.h"
#include "engine/render/MeshRenderer.h"
#include "game/stage/BridgeGimmick.h"

namespace {

// Every test gets the same hand-built bridge under one root at z 10, not yet initialised, so each
// test decides when Init runs. The raw pointers do not own anything; the objects belong to the
// world.
class Gimmicks : public stage_tests::StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    UseTempAssets();
    Write("Materials/Chara1.json", R"({"$type": "Material", "color": [1, 0, 0, 1]})");
    engine::GameObject* root = Create("Bridge");
    root->GetTransform().SetPosition({0, 0, 10});
    bridge = root->AddComponent<BridgeGimmick>();
    start = &Create("Start", &root->GetTransform())->GetTransform();
    // The start is local to the root, so its world Z is 10 + 0.5 = 10.5, the value the Init test
    // expects.
    start->SetLocalPosition({0, 0, 0.5f});
    wall = Create("Wall", &root->GetTransform());
    deck = Create("Deck", &root->GetTransform())->AddComponent<engine::MeshRenderer>();
    rail = Create("Rail", &root->GetTransform())->AddComponent<engine::MeshRenderer>();
    engine::GameObject* roadObject = Create("Road", &root->GetTransform());
    road = &roadObject->GetTransform();
    engine::GameObject* gone = Create("Gone", &root->GetTransform());
    auto* goneRenderer = gone->AddComponent<engine::MeshRenderer>();
    // The dead and null entries stand between deck and rail on purpose: the rail is coloured only
    // if Init skips them and carries on. The object has to be destroyed after this call, so that
    // the list holds a reference whose target disappears later.
    bridge->SetParts(start, nullptr, wall, {deck, goneRenderer, nullptr, rail});
    bridge->SetRoadRoot(road);
    World().DestroyImmediate(gone);  // a listed renderer that no longer exists is skipped
  }
  BridgeGimmick* bridge = nullptr;
  engine::Transform* start = nullptr;
  engine::GameObject* wall = nullptr;
  engine::MeshRenderer* deck = nullptr;
  engine::MeshRenderer* rail = nullptr;
  engine::Transform* road = nullptr;
};

TEST_F(Gimmicks, InitOwnsColoursTakesTheStartZAndOpensTheEndWall) {
  // Init builds the material path from the character id, so Init(1) uses this asset. The checks
  // compare pointers: the renderers must share the loaded material, not hold an equal copy.
  const auto material = Db().Load<engine::Material>("Materials/Chara1");
  ASSERT_TRUE(material);
  bridge->Init(1);
  EXPECT_EQ(bridge->CharaId(), 1);
  EXPECT_EQ(deck->SharedMaterial(), material);
  EXPECT_EQ(rail->SharedMaterial(), material);
  EXPECT_FLOAT_EQ(bridge->StartPosZ(), 10.5f);
  // Right after Init the furthest Z equals the start Z, as nothing has been laid yet.
  EXPECT_FLOAT_EQ(bridge->MaxPosZ(), 10.5f);
  EXPECT_FALSE(wall->ActiveSelf());
  bridge->GetTransform().SetPosition({0, 0, 30});  // moving it later changes nothing
  EXPECT_FLOAT_EQ(bridge->StartPosZ(), 10.5f);
}

TEST_F(Gimmicks, MissingMaterialLeavesRenderersAsTheyAre) {
  auto own = std::make_shared<engine::Material>();
  // A material set beforehand makes "unchanged" visible: a failed lookup must neither clear it nor
  // replace it. The owner id is still recorded.
  deck->SetSharedMaterial(own);
  bridge->Init(7);  // there is no Materials/Chara7
  EXPECT_EQ(bridge->CharaId(), 7);
  EXPECT_EQ(deck->SharedMaterial(), own);
}

TEST_F(Gimmicks, ResetThenCompleteShowsTheWholeDeckButLeavesItSwitchedOff) {
  bridge->Init(1);
  bridge->Reset();
  // The deck's Z scale carries the progress, 0 after Reset and 1 after Complete, while X and Y
  // stay at 1. Complete does not touch the active flag, so showing the deck takes a separate
  // activation.
  EXPECT_EQ(road->LocalScale(), glm::vec3(1, 1, 0));
  EXPECT_FALSE(road->GetGameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(bridge->ProgressRate(), 0.0f);
  bridge->Complete();
  EXPECT_FLOAT_EQ(bridge->ProgressRate(), 1.0f);
  EXPECT_TRUE(bridge->IsComplete());
  EXPECT_EQ(road->LocalScale(), glm::vec3(1, 1, 1));
  EXPECT_FALSE(road->GetGameObject().ActiveSelf());
}

TEST_F(Gimmicks, AfterGimmickFlagFollowsTheReference) {
  EXPECT_FALSE(bridge->HasAfterGimmick());
  auto* after = Create("After")->AddComponent<BaseAfterGimmick>();
  bridge->SetAfterGimmick(after);
  EXPECT_TRUE(bridge->HasAfterGimmick());
  // The flag has to be worked out from the live reference on each call; a value stored by
  // SetAfterGimmick would still say true here.
  World().DestroyImmediate(&after->GetGameObject());
  EXPECT_FALSE(bridge->HasAfterGimmick());  // destroyed counts as empty
}

TEST_F(Gimmicks, AfterGimmickTemplateListsItsRenderersAndItsBaseColoursNone) {
  // The renderer references name child objects, and each must resolve to the MeshRenderer on that
  // child, in the listed order: Top first, then Side. Only Top is given a material, so Side starts
  // with none.
  Write("Prefabs/Gimmick/After.json", R"({"$type": "Prefab", "name": "After",
    "components": [{"type": "BaseAfterGimmick", "Depth": 4, "_renderers": [{"ref": "Top"}, {"ref": "Side"}]}],
    "children": [{"name": "Top", "components": [{"type": "MeshRenderer", "material": "Materials/Chara1"}]},
                 {"name": "Side", "components": [{"type": "MeshRenderer"}]}]})");
  auto made = engine::Instantiate("Prefabs/Gimmick/After");
  ASSERT_TRUE(made.Ok()) << made.ErrorMessage();
  auto* after = made.Value()->GetComponent<BaseAfterGimmick>();
  ASSERT_NE(after, nullptr);
  ASSERT_EQ(after->Renderers().size(), 2u);
  EXPECT_EQ(after->Renderers()[0].Get(), made.Value()->GetTransform().Find("Top")->GetGameObject().GetComponent<engine::MeshRenderer>());
  EXPECT_EQ(after->Renderers()[1].Get(), made.Value()->GetTransform().Find("Side")->GetGameObject().GetComponent<engine::MeshRenderer>());
  EXPECT_FLOAT_EQ(after->Depth(), 4.0f);
  after->Init(2);
  after->SetMaterial();
  EXPECT_EQ(after->CharacterID(), 2);
  EXPECT_EQ(after->Renderers()[1]->SharedMaterial(), nullptr);  // the base piece colours nothing
}

}  // namespace

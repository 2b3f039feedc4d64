// A whole goal run, headless, from the shipped scene file: the character is pushed once along the
// course with the on-screen stick, crosses the islands (which light up), runs out of score over
// the water, jumps, sinks, and both water effects are asked for at its landing point.
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/AnimationTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioTypes.h"
#include "engine/camera/CameraTypes.h"
#include "engine/input/Input.h"
#include "engine/input/InputTypes.h"
#include "engine/input/scripted/ScriptedInputBackend.h"
#include "engine/math/Color.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/rx/MessageBroker.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiTypes.h"
#include "game/GameTypes.h"
#include "game/core/CharaTypes.h"
#include "game/core/CharaVM.h"
#include "game/core/Parameter.h"
#include "game/core/states/GoalState.h"
#include "game/goal/GoalSceneEffectEvent.h"
#include "game/goal/GoalSceneVM.h"
#include "game/goal/GoalTypes.h"
#include "game/goal/IslandView.h"
#include "game/goal/WaterEffectManager.h"
#include "game/input/CRInputManager.h"
#include "game/AllTypes.h"
#include "tests/support/EngineFixture.h"

namespace {

class GoalSceneRunTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    RegisterAllTypes(engine::TypeRegistry::Global());
    EngineTest::SetUp();
    engine::MessageBroker::Of().Clear();
    engine::MessageBroker::Of().Receive<GoalSceneEffectEvent>().Subscribe(
        [this](const GoalSceneEffectEvent& e) { events.push_back(e); });
    engine::InstallSceneLoader(*engine);
  }
  void TearDown() override {
    engine::MessageBroker::Of().Clear();
    EngineTest::TearDown();
  }
  std::vector<GoalSceneEffectEvent> events;
};

TEST_F(GoalSceneRunTest, OnePushRollsAcrossTheIslandsUntilTheCharacterSinksWithBothEffects) {
  const engine::Status loaded = World().LoadSceneNow("Goal");
  ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
  Tick();
  auto* vm = World().FindFirstObjectByType<GoalSceneVM>();
  ASSERT_NE(vm, nullptr);
  ASSERT_NE(vm->Prop(), nullptr);
  const std::shared_ptr<CharaModel> model = vm->Prop()->Chara();
  EXPECT_EQ(model->Level().Value(), Parameter::I()->GoalSceneData()->StartCharaLevel);
  EXPECT_GT(model->Score().Value(), 0.0f);
  EXPECT_EQ(model->CurrentStateType().Value(), CharaStateType::Goal);
  std::vector<IslandView*> islands = World().FindObjectsByType<IslandView>();
  ASSERT_EQ(islands.size(), 4u);
  for (IslandView* island : islands) ASSERT_NE(island->LoadedMaterial(), nullptr) << island->GetGameObject().Name();

  // One push forward with the on-screen stick, then held.
  engine::ScriptedInputBackend& script = engine->Of<engine::Input>().Scripted();
  script.TouchDown(1, {270, 300});
  Tick();
  script.TouchMove(1, {270, 420});
  auto* state = dynamic_cast<GoalState*>(vm->Chara()->CurrentState());
  ASSERT_NE(state, nullptr);
  engine::Transform& chara = vm->Chara()->GetTransform();
  int frames = 0;
  while (events.size() < 2 && frames < 60 * 40) {
    Tick();
    ++frames;
  }
  ASSERT_EQ(events.size(), 2u) << "after " << frames << " frames, score " << model->Score().Value()
                               << ", z " << chara.Position().z;
  EXPECT_EQ(events[0].Type(), GoalEffectType::WaterFall);
  EXPECT_EQ(events[1].Type(), GoalEffectType::WaterBubble);
  EXPECT_EQ(events[0].Pos(), events[1].Pos());
  EXPECT_EQ(model->Score().Value(), 0.0f);
  EXPECT_TRUE(state->IsJump());
  EXPECT_NEAR(chara.Position().y, -4.0f, 1e-4f);
  EXPECT_NEAR(chara.Position().x, events[0].Pos().x, 1e-4f);
  EXPECT_NEAR(chara.Position().z, events[0].Pos().z, 1e-4f);
  // Sunk: nothing of the character or its ball is left on the outlined layer (the outline would
  // show through the sea).
  std::vector<const engine::GameObject*> under{&chara.GetGameObject()};
  for (size_t i = 0; i < under.size(); ++i) {
    EXPECT_NE(under[i]->Layer(), 8) << under[i]->Name();
    for (const engine::GameObject* child : under[i]->Children()) under.push_back(child);
  }
  EXPECT_GT(under.size(), 5u) << "the character's hierarchy";
  // It crossed water between islands: at least one road per gap before the last island.
  EXPECT_GE(state->Roads().size(), 4u);

  // The splash played where the character came down.
  auto* effects = World().FindFirstObjectByType<WaterEffectManager>();
  ASSERT_NE(effects, nullptr);
  ASSERT_NE(effects->WaterFallParticle(), nullptr);
  EXPECT_EQ(effects->WaterFallParticle()->GetTransform().Position(), events[0].Pos());
  EXPECT_TRUE(effects->WaterBubbleParticle()->IsPlaying());

  // Every island it passed lit up: its own material is at full value.
  int lit = 0;
  for (IslandView* island : islands) {
    if (island->GetTransform().Position().z > events[0].Pos().z) continue;
    float h, s, v;
    engine::RGBToHSV(island->Renderer()->GetMaterial()->Color(), h, s, v);
    EXPECT_NEAR(v, 1.0f, 1e-4f) << island->GetGameObject().Name();
    ++lit;
  }
  EXPECT_GE(lit, 1);
}

}  // namespace

// The goal scene's pieces: island labels, materials and brightening (and a missing material), the
// effect player, ice blocks, the swinging light, the spinning bill, and the view-model's start-up
// order with the goal character at its tuned level (and without Parameter).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/math/Color.h"
#include "engine/math/Euler.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextLabel.h"
#include "engine/rx/MessageBroker.h"
#include "game/core/CharaVM.h"
#include "game/core/states/GoalState.h"
#include "game/goal/BonusMoney.h"
#include "game/goal/GoalSceneEffectEvent.h"
#include "game/goal/GoalSceneVM.h"
#include "game/goal/IceRoad.h"
#include "game/goal/IslandView.h"
#include "game/goal/SuperGoalLight.h"
#include "game/goal/WaterEffectManager.h"
#include "game/input/CRInputManager.h"
#include "tests/game/states/CharaScene.h"
#include "game/util/LogSwitch.h"
#include "tests/game/util/LogCapture.h"

namespace {

using glm::vec3;

TEST(IslandViewNamesTest, LabelAndMaterialPathOfAMultiplier) {
  struct Case {
    float rate;
    const char* label;
    const char* material;
  };
  // The label starts with the multiplication sign, the two UTF-8 bytes C3 97. The literals are
  // split after it because a hex escape takes in every hex digit that follows, so "\x972" would be
  // read as one oversized character.
  const Case cases[] = {
      {2, "\xC3\x97" "2", "Materials/Goal/Island_02"},   {3, "\xC3\x97" "3", "Materials/Goal/Island_03"},
      {5, "\xC3\x97" "5", "Materials/Goal/Island_05"},   {10, "\xC3\x97" "10", "Materials/Goal/Island_10"},
      {2.5f, "\xC3\x97" "2.5", "Materials/Goal/Island_03"},  // halves round away from zero
      {1.2f, "\xC3\x97" "1.2", "Materials/Goal/Island_01"}, {100, "\xC3\x97" "100", "Materials/Goal/Island_100"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IslandView::LabelText(c.rate), c.label) << c.rate;
    // The path uses the multiplier rounded to a whole number and padded to at least two digits,
    // while the label keeps the fraction: 2.5 is shown as 2.5 but uses Island_03, and 100 keeps
    // its three digits.
    EXPECT_EQ(IslandView::MaterialPath(c.rate), c.material) << c.rate;
  }
}

// Adds the goal state and an island builder to the character scene. The message broker is reached
// through a static accessor, so it is emptied before and after each test to keep one test's
// subscribers from hearing another's events.
class GoalSceneTest : public chara_tests::CharaScene {
 protected:
  void SetUp() override {
    GoalState::Install();
    CharaScene::SetUp();
    engine::MessageBroker::Of().Clear();
  }
  void TearDown() override {
    engine::MessageBroker::Of().Clear();
    CharaScene::TearDown();
  }
  // An island of `rate` under `parent` with its label and a renderer authored with `authored`.
  IslandView* MakeIsland(const char* name, float rate, engine::Transform* parent = nullptr,
                         std::shared_ptr<engine::Material> authored = nullptr) {
    engine::GameObject* go = Create(name, parent);
    auto* islandView = go->AddComponent<IslandView>();
    islandView->SetScoreRate(rate);
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    if (authored) renderer->SetSharedMaterial(authored);
    islandView->SetRenderer(renderer);
    // The child must be called "Label", since the Label helper below finds it again by that name.
    islandView->SetScoreRateText(Create("Label", &go->GetTransform())->AddComponent<engine::TextLabel>());
    return islandView;
  }
  static engine::TextLabel* Label(IslandView* island) {
    return island->GetGameObject().FindChild("Label")->GetComponent<engine::TextLabel>();
  }
};

TEST_F(GoalSceneTest, AnIslandShowsItsLabelAndMaterialAndBrightensFromTheLoadedColour) {
  // Saturation 0.5, value 0.6, hue 0.
  dir.Write("Materials/Goal/Island_03.json", R"({"$type": "Material", "name": "I3", "color": [0.6, 0.3, 0.3, 1]})");
  IslandView* island = MakeIsland("Island", 3);
  // The material file has to be written before this call, because Init is what loads it and sets
  // the label text.
  island->Init();
  EXPECT_EQ(Label(island)->Text(), "\xC3\x97" "3");
  ASSERT_NE(island->LoadedMaterial(), nullptr);
  EXPECT_EQ(island->Renderer()->SharedMaterial(), island->LoadedMaterial());

  // Enter keeps the hue, multiplies the saturation by 1.2 and raises the value to 1. Here
  // saturation 0.5 becomes 0.6 and value 0.6 becomes 1, so the colour goes from (0.6, 0.3, 0.3) to
  // (1, 0.4, 0.4).
  island->Enter();
  const engine::Color lit = island->Renderer()->GetMaterial()->Color();
  float h, s, v;
  engine::RGBToHSV(lit, h, s, v);
  EXPECT_NEAR(h, 0.0f, 1e-5f);
  EXPECT_NEAR(s, 0.6f, 1e-5f);
  EXPECT_NEAR(v, 1.0f, 1e-5f);
  EXPECT_EQ(lit.a, 1.0f);
  // The shared asset stays as authored; entering again gives the same colour.
  EXPECT_EQ(island->LoadedMaterial()->Color(), engine::Color(0.6f, 0.3f, 0.3f, 1));
  // Entering starts again from the loaded colour. If it started from the lit one, the saturation
  // would climb from 0.6 to 0.72 on the second call.
  island->Enter();
  EXPECT_EQ(island->Renderer()->GetMaterial()->Color(), lit);
}

TEST(IslandLabelOpacityTest, TheLabelGivesWayAsTheCharacterComesAsNearTheCameraAsIt) {
  const vec3 eye(0, 5, -10);
  struct Case {
    vec3 label, passer;
    float opacity;
  };
  // Opacity is how much farther the label is from the eye than the passer, divided by the fade
  // distance and held between 0 and 1. In the half-seen row the label is 10 away and the passer 9,
  // so a gap of 1 gives 0.5.
  const Case cases[] = {
      {{0, 2.5f, 20}, {0, 1, 0}, 1.0f},                                 // far ahead: fully seen
      {{0, 5, 0}, {0, 5, -IslandView::kLabelFadeDistance}, 1.0f},  // exactly the fade distance behind
      {{0, 5, 0}, {0, 5, -1}, 0.5f},                                    // half the fade distance: half seen
      {{0, 5, 0}, {0, 5, 0}, 0.0f},                                     // level with the character
      {{0, 5, -5}, {0, 5, 0}, 0.0f},                                    // nearer the camera: gone
  };
  for (const Case& c : cases)
    EXPECT_NEAR(IslandView::LabelOpacity(eye, c.label, c.passer), c.opacity, 1e-5f)
        << c.label.z << " " << c.passer.z;
}

TEST_F(GoalSceneTest, AnIslandLabelFadesOutOnceThePasserReachesItAndKeepsItsOwnAlpha) {
  engine::GameObject* cam = Create("Camera");
  cam->AddComponent<engine::Camera>();
  // The same eye as in the opacity test above, so its distances carry over: the label is 10 away
  // and the passer, at z -8, is 2 away.
  cam->GetTransform().SetPosition(vec3(0, 5, -10));
  IslandView* island = MakeIsland("Island", 3);
  Label(island)->GetTransform().SetPosition(vec3(0, 5, 0));
  // An alpha other than 1 tells scaling from overwriting: at half opacity the label must show 0.8
  // x 0.5 = 0.4, not 0.5.
  Label(island)->SetColor(glm::vec4(1, 1, 1, 0.8f));
  engine::GameObject* passer = Create("Passer");
  passer->GetTransform().SetPosition(vec3(0, 5, -8));
  island->Init();
  island->SetPasser(&passer->GetTransform());
  // The fade is worked out once a frame, so each move of the passer needs a Tick before the label
  // is read.
  Tick();
  EXPECT_NEAR(Label(island)->Color().a, 0.8f, 1e-5f);  // the character well before it
  passer->GetTransform().SetPosition(vec3(0, 5, -1));
  Tick();
  EXPECT_NEAR(Label(island)->Color().a, 0.4f, 1e-5f);
  passer->GetTransform().SetPosition(vec3(0, 5, 3));
  Tick();
  EXPECT_NEAR(Label(island)->Color().a, 0.0f, 1e-5f);  // passed: no label over the ball
  // Going back must restore 0.8, so the fade has to work from the label's original alpha. Scaling
  // the current alpha would stay at 0 once it had got there.
  passer->GetTransform().SetPosition(vec3(0, 5, -8));
  Tick();
  EXPECT_NEAR(Label(island)->Color().a, 0.8f, 1e-5f);  // not faded for good
}

TEST_F(GoalSceneTest, ASaturationPastOneIsNotClampedOnTheWayBack) {
  // Saturation 0.9 becomes 1.08: the weakest channel goes below zero (high-dynamic-range conversion).
  dir.Write("Materials/Goal/Island_05.json", R"({"$type": "Material", "color": [0.5, 0.05, 0.05, 1]})");
  IslandView* island = MakeIsland("Island", 5);
  island->Init();
  island->Enter();
  const engine::Color lit = island->Renderer()->GetMaterial()->Color();
  EXPECT_NEAR(lit.r, 1.0f, 1e-5f);
  // With the value at 1 the weakest channel is 1 - 1.08 = -0.08. Clamping the saturation to 1
  // would give 0 here.
  EXPECT_NEAR(lit.g, 1.0f - 1.08f, 1e-5f);
}

TEST_F(GoalSceneTest, AMissingIslandMaterialKeepsTheAuthoredOneAndDoesNotLightUp) {
  auto authored = std::make_shared<engine::Material>(engine::Color(0.2f, 0.4f, 0.2f, 1));
  // Rate 7 asks for Island_07, which this test does not write, so the load finds nothing and the
  // authored material has to stay.
  IslandView* island = MakeIsland("Island", 7, nullptr, authored);
  LogCapture log;
  island->Init();
  EXPECT_EQ(island->LoadedMaterial(), nullptr);
  EXPECT_EQ(island->Renderer()->SharedMaterial(), authored);
  EXPECT_EQ(Label(island)->Text(), "\xC3\x97" "7");
  EXPECT_TRUE(log.entries.empty());  // a missing material is skipped silently
  // With no loaded colour to start from, Enter must leave the renderer's material alone.
  island->Enter();
  EXPECT_EQ(island->Renderer()->SharedMaterial()->Color(), authored->Color());
}

TEST_F(GoalSceneTest, TheEffectPlayerMovesAndPlaysTheAskedParticleSystem) {
  auto* fall = Create("Fall")->AddComponent<engine::ParticleSystem>();
  auto* manager = Create("Effects")->AddComponent<WaterEffectManager>();
  // The second particle system, the bubble one, may be null; the first message below asks for it
  // to show that the request is ignored.
  manager->SetParticles(fall, nullptr);
  Tick();  // subscribes before its first frame

  engine::MessageBroker::Of().Publish(GoalSceneEffectEvent(GoalEffectType::WaterBubble, vec3(1, 2, 3)));
  EXPECT_FALSE(fall->IsPlaying());  // no bubble system: nothing
  // Messages are handled inside Publish, so the result can be checked without running a frame.
  engine::MessageBroker::Of().Publish(GoalSceneEffectEvent(GoalEffectType::WaterFall, vec3(4, -1, 9)));
  EXPECT_TRUE(fall->IsPlaying());
  EXPECT_EQ(fall->GetTransform().Position(), vec3(4, -1, 9));

  // Gone with its component.
  fall->Stop();
  fall->Clear();
  // The subscription must end with the component. The next message carries another position, so a
  // subscriber left behind would show in the particle system's place as well as in its playing.
  engine::Destroy(&manager->GetGameObject());
  Tick();
  engine::MessageBroker::Of().Publish(GoalSceneEffectEvent(GoalEffectType::WaterFall, vec3(0, 0, 0)));
  EXPECT_FALSE(fall->IsPlaying());
  EXPECT_EQ(fall->GetTransform().Position(), vec3(4, -1, 9));
}

TEST_F(GoalSceneTest, AnIceBlockLiesUnderThePositionAtTheTemplatesHeight) {
  dir.Write("Prefabs/IceBlock.json", R"({"$type": "Prefab", "name": "Ice", "position": [7, -1.5, 7]})");
  engine::Transform* root = &Create("IceRoot")->GetTransform();
  root->SetPosition({0, 1, 0});
  auto* ice = Create("IceRoad")->AddComponent<IceRoad>();
  ice->SetRoot(root);
  ice->SetIceBlockPrefab(engine->Of<engine::AssetDatabase>().Load<engine::Prefab>("Prefabs/IceBlock"));
  // Only x and z come from the requested position. The height is the template's -1.5 taken
  // relative to the root at 1, which gives -0.5; the requested height of 2 and the template's own
  // x and z of 7 are not used.
  engine::GameObject* block = ice->CreateIceBlock(vec3(5, 2, 40));
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->GetTransform().Parent(), root);
  EXPECT_EQ(block->GetTransform().Position(), vec3(5, -0.5f, 40));
  EXPECT_EQ(IceRoad::I(), ice);
}

TEST_F(GoalSceneTest, TheLightSwingsToPlusThirtyAndMinusThirtyAndBack) {
  engine::GameObject* go = Create("Light");
  go->GetTransform().SetLocalEulerAngles({10, 20, 0});
  go->AddComponent<SuperGoalLight>();
  // Euler angles may be read back as 0 to 360, so 330 is turned into -30 before it is compared.
  auto z = [&] {
    float a = go->GetTransform().LocalEulerAngles().z;
    return a > 180 ? a - 360 : a;
  };
  // One cycle takes four seconds: 0 to 30, to -30, to 30 and back to 0. The mark at 5 s falls one
  // second into the second cycle and so shows that the swing repeats.
  const struct {
    double at;  // seconds after the first frame
    float z;
  } marks[] = {{1, 30}, {2, -30}, {3, 30}, {4, 0}, {5, 30}};
  // Runs the first frame before timing starts, as the marks count from it.
  Tick();
  double now = 0;
  for (const auto& m : marks) {
    // RunSeconds takes a duration, so the marks must be in rising order and only the difference is
    // run.
    RunSeconds(m.at - now);
    now = m.at;
    EXPECT_NEAR(z(), m.z, 0.5f) << "at " << m.at << " s";
    EXPECT_NEAR(go->GetTransform().LocalEulerAngles().x, 10, 0.01f);
    EXPECT_NEAR(go->GetTransform().LocalEulerAngles().y, 20, 0.01f);
  }
  // The swing ends with the light.
  const engine::TweenHandle swing = go->GetComponent<SuperGoalLight>()->Swing();
  EXPECT_TRUE(swing.IsActive());
  // The handle is a copy, so it can still be asked once the light that started the swing is gone.
  engine::Destroy(go);
  Tick(2);
  EXPECT_FALSE(swing.IsActive());
}

TEST_F(GoalSceneTest, TheBillSpinsAboutItsOwnAxes) {
  engine::GameObject* holder = Create("Bonus");
  engine::Transform* bill = &Create("Bill", &holder->GetTransform())->GetTransform();
  bill->SetLocalEulerAngles({0, 0, 90});  // tilted: its own y axis is the world's -x
  auto* money = holder->AddComponent<BonusMoney>();
  money->SetBill(bill);
  const glm::quat start = bill->LocalRotation();
  RunSeconds(1.0);
  // Multiplying on the right turns about the bill's own axes, 40 degrees about y in one second.
  // With the factors swapped the turn would be about the parent's y axis, which the tilt makes a
  // different one.
  const glm::quat expected = start * engine::EulerToQuat({0, 40, 0});
  // A quaternion and its negative are the same rotation, so the sign of the dot product is
  // dropped.
  EXPECT_NEAR(std::fabs(glm::dot(bill->LocalRotation(), expected)), 1.0f, 1e-4f);
}

// Wires the scene but runs no frame. Start-up happens in the test's own first Tick, so a test can
// still add islands, set the level or remove Parameter before it.
class GoalSceneVMTest : public GoalSceneTest {
 protected:
  void SetUp() override {
    GoalSceneTest::SetUp();
    Create("Input")->AddComponent<Shared::PlaySimulator::CRInputManager>();
    charaVM = chara->AddComponent<CharaVM>();
    charaVM->SetView(view);
    islandRoot = &Create("Islands")->GetTransform();
    vm = Create("GoalScene")->AddComponent<GoalSceneVM>();
    vm->SetChara(charaVM);
    vm->SetIslandRoot(islandRoot);
  }
  CharaVM* charaVM = nullptr;
  engine::Transform* islandRoot = nullptr;
  GoalSceneVM* vm = nullptr;
};

TEST_F(GoalSceneVMTest, StartsTheGoalCharacterAtItsLevelInTheGoalStateAndSetsUpTheIslands) {
  auto data = std::make_shared<GoalSceneData>();
  data->StartCharaLevel = 2;
  parameter->SetGoalSceneData(data);
  IslandView* first = MakeIsland("A", 2, islandRoot);
  Create("Rock", islandRoot);  // no IslandView: skipped
  IslandView* second = MakeIsland("B", 10, islandRoot);
  engine::GameObject* group = Create("Group", islandRoot);
  // Only direct children of the root are set up, so this island's label must stay empty.
  IslandView* deep = MakeIsland("Deep", 3, &group->GetTransform());  // not a direct child

  Tick();
  ASSERT_NE(vm->Prop(), nullptr);
  const std::shared_ptr<CharaModel>& model = vm->Prop()->Chara();
  EXPECT_EQ(model->CharaId(), 1);
  EXPECT_EQ(model->Level().Value(), 2);
  EXPECT_EQ(model->Score().Value(), 30.0f);
  EXPECT_EQ(model->CurrentStateType().Value(), CharaStateType::Goal);
  // Both view-models must hold the same model object, so that a change of score or state made
  // through one is seen by the other.
  EXPECT_EQ(charaVM->Prop(), model);
  EXPECT_EQ(charaVM->CurrentState(), charaVM->StateOf(CharaStateType::Goal));
  ASSERT_NE(dynamic_cast<GoalState*>(charaVM->CurrentState()), nullptr);
  EXPECT_EQ(Label(first)->Text(), "\xC3\x97" "2");
  EXPECT_EQ(Label(second)->Text(), "\xC3\x97" "10");
  EXPECT_EQ(Label(deep)->Text(), "");
}

TEST_F(GoalSceneVMTest, WithoutParameterItLogsAndStartsNothing) {
  // Destroyed at once, not with a later frame, because Parameter::I() has to be null before the
  // Tick that starts the scene.
  World().DestroyImmediate(&parameter->GetGameObject());
  ASSERT_EQ(Parameter::I(), nullptr);
  LogCapture log;
  Tick();
  EXPECT_EQ(vm->Prop(), nullptr);
  EXPECT_EQ(charaVM->CurrentState(), nullptr);
  // Said through the error front (only in builds that define its switch), about the view-model.
  bool named = false;
  // One matching entry is enough, and other messages do not matter. The entry must be an error,
  // mention Parameter and carry the view-model's object as its context.
  for (const auto& e : log.entries)
    named |= e.level == engine::LogLevel::Error && e.text.find("Parameter") != std::string::npos &&
             e.context == vm->GetGameObject().Name();
  // Compared with the switch itself, so a build with the switch off requires that the error is not
  // logged.
  EXPECT_EQ(named, VESK_SWITCH_Vesk_DEBUG_LOG_ERROR);
}

}  // namespace

// CharaVM: the set-up order, the state switch (recorded by stand-in states), the routing of physics
// steps, frames and trigger contacts, the goal contact, key B, the camera distance one frame after
// a level change, a scene without an input manager, the goal-state hook, and whole runs with the
// real states driven by the controller axes.
#include "game/core/CharaVM.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/camera/VirtualCamera.h"
#include "engine/input/Input.h"
#include "engine/input/scripted/ScriptedInputBackend.h"
#include "engine/math/Scalar.h"
#include "engine/platform/Log.h"
#include "game/camera/CameraController.h"
#include "game/framework/ClearPopup.h"
#include "game/framework/VeskPopupManager.h"
#include "game/input/CRInputManager.h"
#include "tests/game/states/CharaScene.h"

namespace {

using Shared::PlaySimulator::CRInputManager;
using Shared::PlaySimulator::InputSettingData;
using Shared::PlaySimulator::InputType;
using Shared::PlaySimulator::PlayerType;

const char* NameOf(CharaStateType type) {
  switch (type) {
    case CharaStateType::Ready: return "Ready";
    case CharaStateType::Normal: return "Normal";
    case CharaStateType::Bridge: return "Bridge";
    case CharaStateType::Battle: return "Battle";
    case CharaStateType::Goal: return "Goal";
  }
  return "?";
}

// A stand-in state that writes every call it gets into a shared log; hooks let a test act inside
// OnStart / OnEnd.
class RecordingState : public BaseState {
 public:
  RecordingState(std::string name, std::vector<std::string>& log) : _name(std::move(name)), _log(log) {}
  void Init(const StateArguments& arg) override {
    BaseState::Init(arg);
    _log.push_back(_name + ".Init");
  }
  void OnStart() override {
    _log.push_back(_name + ".OnStart");
    if (onStart) onStart();
  }
  void OnEnd() override {
    _log.push_back(_name + ".OnEnd");
    if (onEnd) onEnd();
  }
  void OnUpdate(glm::vec2 dir) override {
    lastDir = dir;
    ++updates;
    _log.push_back(_name + ".OnUpdate");
  }
  void OnFrameUpdate() override { _log.push_back(_name + ".OnFrameUpdate"); }
  void OnEnter(engine::Collider& c) override { _log.push_back(_name + ".OnEnter " + c.GetGameObject().Name()); }
  void OnExit(engine::Collider& c) override { _log.push_back(_name + ".OnExit " + c.GetGameObject().Name()); }
  const std::shared_ptr<CharaModel>& Model() const { return _model; }

  std::function<void()> onStart;
  std::function<void()> onEnd;
  glm::vec2 lastDir{-9.0f};
  int updates = 0;

 private:
  std::string _name;
  std::vector<std::string>& _log;
};

class CharaVMTest : public chara_tests::CharaScene {
 protected:
  void SetUp() override {
    CharaScene::SetUp();
    // These characters start without the goal module's state; tests that want one install a maker.
    CharaVM::SetGoalStateMaker({});
    inputManager = Create("Input")->AddComponent<CRInputManager>();
    inputManager->SetSettings({InputSettingData{PlayerType::Player1, InputType::Controller, ""}});
    popups = Create("Popups")->AddComponent<VeskPopupManager>();
    engine::GameObject* clear = Create("Clear");
    clear->SetActive(false);
    popups->SetClearPopup(clear->AddComponent<ClearPopup>());
    vm = chara->AddComponent<CharaVM>();
    vm->SetView(view);
    vm->SetPlayerType(PlayerType::Player1);
  }
  void TearDown() override {
    CharaVM::SetGoalStateMaker({});
    engine::Log::SetSink({});
    CharaScene::TearDown();
  }

  // Replaces the four built-in states by recorders.
  void UseRecorders() {
    for (CharaStateType t : {CharaStateType::Ready, CharaStateType::Normal, CharaStateType::Bridge,
                             CharaStateType::Battle}) {
      auto state = std::make_unique<RecordingState>(NameOf(t), log);
      recorders[static_cast<int>(t)] = state.get();
      vm->SetStateObject(t, std::move(state));
    }
  }
  RecordingState* Recorder(CharaStateType t) { return recorders[static_cast<int>(t)]; }
  // Log entries without the per-step and per-frame noise.
  std::vector<std::string> Switches() const {
    std::vector<std::string> out;
    for (const std::string& e : log)
      if (e.find("Update") == std::string::npos && e.find(".Init") == std::string::npos) out.push_back(e);
    return out;
  }
  void Stick(float x, float y) {
    engine::ScriptedInputBackend& s = engine::Input::Of().Scripted();
    s.SetAxis("HorizontalStick", x);
    s.SetAxis("VerticalStick", y);
  }
  engine::GameObject* Trigger(const char* name, const char* tag, glm::vec3 at, glm::vec3 size = {2, 2, 2}) {
    engine::GameObject* o = Create(name);
    o->SetTag(tag);
    o->GetTransform().SetPosition(at);
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize(size);
    return o;
  }

  CRInputManager* inputManager = nullptr;
  VeskPopupManager* popups = nullptr;
  CharaVM* vm = nullptr;
  std::vector<std::string> log;
  RecordingState* recorders[5] = {};
};

TEST_F(CharaVMTest, InitSetsUpInOrderAndStartsRunningOnce) {
  UseRecorders();
  vm->Init(model);
  EXPECT_EQ(log, (std::vector<std::string>{"Ready.Init", "Normal.Init", "Bridge.Init", "Battle.Init",
                                           "Normal.OnStart"}));
  EXPECT_EQ(vm->CurrentState(), Recorder(CharaStateType::Normal));
  EXPECT_EQ(vm->PrevState(), nullptr);
  EXPECT_EQ(model->CurrentStateType().Value(), CharaStateType::Normal);
  // Every state got the same character.
  EXPECT_EQ(Recorder(CharaStateType::Bridge)->Model(), model);
  // The input source came from the input manager; the view was set up and got the starting size.
  ASSERT_NE(model->Input(), nullptr);
  EXPECT_EQ(model->Input().get(), inputManager->FindInput(PlayerType::Player1));
  EXPECT_TRUE(ball->ScaleTween().IsActive());
  EXPECT_EQ(vm->Controller(), controller);
}

TEST_F(CharaVMTest, TheSwitchReplacesTheCurrentStateBeforeEndingTheOldOne) {
  UseRecorders();
  vm->Init(model);
  IState* currentDuringEnd = nullptr;
  Recorder(CharaStateType::Normal)->onEnd = [&] { currentDuringEnd = vm->CurrentState(); };
  log.clear();
  model->SetState(CharaStateType::Bridge);
  model->SetState(CharaStateType::Bridge);  // already active: nothing
  model->SetState(CharaStateType::Normal);
  EXPECT_EQ(Switches(), (std::vector<std::string>{"Normal.OnEnd", "Bridge.OnStart", "Bridge.OnEnd", "Normal.OnStart"}));
  EXPECT_EQ(currentDuringEnd, Recorder(CharaStateType::Bridge));
  EXPECT_EQ(vm->PrevState(), Recorder(CharaStateType::Bridge));
}

TEST_F(CharaVMTest, ASwitchInsideOnEndStartsTheNewestStateOnce) {
  UseRecorders();
  vm->Init(model);
  Recorder(CharaStateType::Normal)->onEnd = [&] { model->SetState(CharaStateType::Battle); };
  log.clear();
  model->SetState(CharaStateType::Bridge);
  // Bridge was replaced before it started: it is neither started nor ended.
  EXPECT_EQ(Switches(), (std::vector<std::string>{"Normal.OnEnd", "Battle.OnStart"}));
  EXPECT_EQ(vm->CurrentState(), Recorder(CharaStateType::Battle));
  EXPECT_EQ(model->CurrentStateType().Value(), CharaStateType::Battle);
}

TEST_F(CharaVMTest, ASwitchInsideOnStartEndsTheStartingState) {
  UseRecorders();
  vm->Init(model);
  Recorder(CharaStateType::Bridge)->onStart = [&] { model->SetState(CharaStateType::Normal); };
  log.clear();
  model->SetState(CharaStateType::Bridge);
  EXPECT_EQ(Switches(), (std::vector<std::string>{"Normal.OnEnd", "Bridge.OnStart", "Bridge.OnEnd", "Normal.OnStart"}));
  EXPECT_EQ(vm->CurrentState(), Recorder(CharaStateType::Normal));
}

TEST_F(CharaVMTest, PhysicsStepsCarryTheInputAndEachFrameEndsWithOneTick) {
  UseRecorders();
  vm->Init(model);
  Stick(1, 1);
  log.clear();
  Tick(6);  // 0.1 s: five physics steps
  RecordingState* normal = Recorder(CharaStateType::Normal);
  EXPECT_EQ(normal->updates, 5);
  EXPECT_NEAR(normal->lastDir.x, 0.70710678f, 1e-5);
  EXPECT_NEAR(normal->lastDir.y, 0.70710678f, 1e-5);
  int frames = 0;
  for (size_t i = 0; i < log.size(); ++i) {
    if (log[i] != "Normal.OnFrameUpdate") continue;
    ++frames;
    // No step is ever delivered after its frame's tick within the same frame.
    if (i + 1 < log.size()) {
      EXPECT_NE(log[i + 1], "Normal.OnFrameUpdate");
    }
  }
  EXPECT_EQ(frames, 6);
}

TEST_F(CharaVMTest, TheGoalOpensTheClearPopupWithoutTellingTheState) {
  UseRecorders();
  vm->Init(model);
  Tick();
  log.clear();
  engine::GameObject* goal = Trigger("GoalTrigger", "Goal", Position());
  engine::GameObject* block = Trigger("BlockTrigger", "Block", Position());
  Tick(3);
  EXPECT_EQ(popups->ClearPopupOpenCount(), 1);
  EXPECT_TRUE(popups->IsClearPopupOpen());
  EXPECT_EQ(Switches(), (std::vector<std::string>{"Normal.OnEnter BlockTrigger"}));
  EXPECT_EQ(model->CurrentStateType().Value(), CharaStateType::Normal);
  log.clear();
  goal->GetTransform().SetPosition({100, 0, 100});
  block->GetTransform().SetPosition({100, 0, 100});
  Tick(3);
  // Leaving the goal still reaches the state.
  EXPECT_EQ(Switches(), (std::vector<std::string>{"Normal.OnExit GoalTrigger", "Normal.OnExit BlockTrigger"}));
}

TEST_F(CharaVMTest, KeyBEntersTheBattleAfterTheFramesTick) {
  UseRecorders();
  vm->Init(model);
  Tick();
  log.clear();
  engine::Input::Of().Scripted().TapKey(engine::Key::B);
  Tick();
  std::vector<std::string> frame;
  for (const std::string& e : log)
    if (e.find("OnUpdate") == std::string::npos) frame.push_back(e);
  EXPECT_EQ(frame, (std::vector<std::string>{"Normal.OnFrameUpdate", "Normal.OnEnd", "Battle.OnStart"}));
  log.clear();
  engine::Input::Of().Scripted().TapKey(engine::Key::B);
  Tick(3);
  EXPECT_EQ(Switches(), std::vector<std::string>{});
  EXPECT_EQ(model->CurrentStateType().Value(), CharaStateType::Battle);
}

// A missing component is skipped silently: no input manager, no input, and nothing logged.
TEST_F(CharaVMTest, WithoutAnInputManagerTheCharacterGetsNoInputSilently) {
  engine::Destroy(&inputManager->GetGameObject());
  Tick();
  std::vector<std::string> lines;
  engine::Log::SetEnabled(true);
  engine::Log::SetSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  UseRecorders();
  vm->Init(model);
  EXPECT_EQ(model->Input(), nullptr);
  Stick(1, 0);
  Tick(10);
  EXPECT_GT(Recorder(CharaStateType::Normal)->updates, 0);
  EXPECT_EQ(Recorder(CharaStateType::Normal)->lastDir, glm::vec2(0.0f));
  EXPECT_EQ(lines, std::vector<std::string>{});
}

TEST_F(CharaVMTest, TheGoalStateComesFromTheInstalledMakerOnly) {
  vm->Init(model);
  model->SetState(CharaStateType::Goal);  // no maker when this character was made: ignored
  EXPECT_EQ(vm->CurrentState(), vm->StateOf(CharaStateType::Normal));

  int made = 0;
  CharaVM::SetGoalStateMaker([&](CharaVM&) {
    ++made;
    return std::make_unique<RecordingState>("Goal", log);
  });
  engine::GameObject* other = Create("Other");
  other->AddComponent<engine::CharacterController>();
  CharaVM* second = other->AddComponent<CharaVM>();
  EXPECT_EQ(made, 1);
  auto secondModel = std::make_shared<CharaModel>(1, 0);
  second->Init(secondModel);
  log.clear();
  secondModel->SetState(CharaStateType::Goal);
  EXPECT_EQ(log, std::vector<std::string>{"Goal.OnStart"});
  EXPECT_EQ(second->CurrentState(), second->StateOf(CharaStateType::Goal));
}

class CharaVMCameraTest : public CharaVMTest {
 protected:
  void SetUp() override {
    CharaVMTest::SetUp();
    general->PlayerMuscleRateCameraMoveDuration = 0.5f;
    camera = Create("Camera")->AddComponent<CameraController>();
    mainCam = Create("MainCam")->AddComponent<engine::VirtualCamera>();
    mainCam->SetFollowOffset({0, 1, -1});
    camera->SetCameras(nullptr, mainCam, nullptr, nullptr, nullptr);
  }
  CameraController* camera = nullptr;
  engine::VirtualCamera* mainCam = nullptr;
};

TEST_F(CharaVMCameraTest, ALevelChangeMovesTheCameraOneFrameLater) {
  general->ItemScores = {5};
  vm->Init(model);
  Tick(2);
  EXPECT_EQ(mainCam->FollowOffset(), glm::vec3(0, 1, -1));  // no move at Init

  // Each pickup happens inside a frame's physics step; the first stays on level 0, the second
  // reaches level 1.
  for (float score : {5.0f, 10.0f}) {
    FieldBlock* block = MakeBlock(0, 1, Position() + glm::vec3(0, 1, 0));
    int frames = 0;
    while (!block->IsPickedUp() && frames < 10) {
      Tick();
      ++frames;
    }
    ASSERT_TRUE(block->IsPickedUp());
    ASSERT_FLOAT_EQ(model->Score().Value(), score);
    // The frame of the change: nothing yet.
    EXPECT_FALSE(camera->MoveTween().IsActive());
    EXPECT_EQ(mainCam->FollowOffset(), glm::vec3(0, 1, -1));
    Tick();
    EXPECT_EQ(camera->MoveTween().IsActive(), score == 10.0f) << "score " << score;
  }
  RunSeconds(0.6);
  EXPECT_EQ(mainCam->FollowOffset(), glm::vec3(0, 8, -7));
  EXPECT_EQ(mainCam->TrackedObjectOffset(), glm::vec3(0, 3, 0));
}

TEST_F(CharaVMCameraTest, WithoutACameraControllerALevelChangeMovesNoCamera) {
  engine::Destroy(&camera->GetGameObject());
  Tick();
  vm->Init(model);
  model->AddScore(30);
  RunSeconds(1.0);
  EXPECT_EQ(mainCam->FollowOffset(), glm::vec3(0, 1, -1));
}

// The real states, steered through the input manager's controller source.
TEST_F(CharaVMTest, RunsTurnsAndPicksBlocksThroughThePhysicsStep) {
  vm->Init(model);
  // Held by Ref: a taken block shrinks away and is destroyed, so a raw pointer would dangle.
  const engine::Ref<FieldBlock> mine = MakeBlock(0, 1, {0, chara_tests::kStageY + 1, 4});
  const engine::Ref<FieldBlock> high = MakeBlock(2, 1, {0.0f, chara_tests::kStageY + 1, 6});
  const engine::Ref<FieldBlock> theirs = MakeBlock(0, 2, {0.0f, chara_tests::kStageY + 1, 8});
  Stick(0, 1);
  RunSeconds(2.1);  // about 10.5 m straight ahead at 5 m/s
  EXPECT_NEAR(Position().z, 11.5f, 0.15f);
  EXPECT_TRUE(!mine || mine->IsPickedUp());
  ASSERT_TRUE(high && theirs) << "blocks that are not taken stay";
  EXPECT_FALSE(high->IsPickedUp());
  EXPECT_FALSE(theirs->IsPickedUp());
  EXPECT_NEAR(model->Score().Value(), 1.0f + 0.2f, 1e-4);  // the block and two move awards

  // Turning toward +X at the turning speed: a quarter turn takes (pi/2) / 3 s.
  Stick(1, 0);
  const int steps = static_cast<int>(std::ceil((engine::kPi / 2) / (chara_tests::kRotateSpeed * chara_tests::kStep)));
  const long startStep = engine::Time::FixedStepCount();
  while (engine::Time::FixedStepCount() < startStep + steps - 1) Tick();
  EXPECT_NEAR(std::atan2(Forward().x, Forward().z), (steps - 1) * chara_tests::kRotateSpeed * chara_tests::kStep, 1e-4);
  while (engine::Time::FixedStepCount() < startStep + steps + 1) Tick();
  EXPECT_NEAR(Forward().x, 1.0f, 1e-5);
  // And on to the side edge, where it stays.
  RunSeconds(3.0);
  EXPECT_FLOAT_EQ(Position().x, 8.0f);
  EXPECT_FLOAT_EQ(Position().y, chara_tests::kStageY);
}

TEST_F(CharaVMTest, CrossesTheBridgeOntoTheNextFieldAndTheWallClosesBehind) {
  vm->Init(model);
  charaTransform->SetPosition({1.0f, chara_tests::kStageY, 30.0f});
  Stick(0, 1);
  for (int i = 0; i < 120 && model->CurrentStateType().Value() != CharaStateType::Bridge; ++i) Tick();
  ASSERT_EQ(model->CurrentStateType().Value(), CharaStateType::Bridge);
  EXPECT_EQ(model->CurrentGimmick(), Bridge());
  Tick();
  EXPECT_FLOAT_EQ(Position().x, 0.0f);  // on the centre line
  for (int i = 0; i < 120 && model->CurrentFieldIndex().Value() == 0; ++i) Tick();
  EXPECT_EQ(model->CurrentFieldIndex().Value(), 1);
  EXPECT_EQ(model->CurrentStateType().Value(), CharaStateType::Normal);
  EXPECT_TRUE(Bridge()->EndWall()->ActiveSelf());
  // The wall is solid: walking straight back stops at it.
  charaTransform->SetForward({0, 0, -1});
  Stick(0, -1);
  RunSeconds(2.0);
  EXPECT_GT(Position().z, chara_tests::kBridgeZ + 2.0f);
  EXPECT_EQ(model->CurrentFieldIndex().Value(), 1);
}

TEST_F(CharaVMTest, KeyBDoesNothingWhereThereIsNoArena) {
  vm->Init(model);
  World().DestroyImmediate(&stage->GetGameObject());  // as on the goal run: no stage, no arena
  engine::Input::Of().Scripted().TapKey(engine::Key::B);
  Tick();
  EXPECT_EQ(model->CurrentStateType().Value(), CharaStateType::Normal);
}

TEST_F(CharaVMTest, KeyBStartsTheMatchWhereTheCharacterStands) {
  vm->Init(model);
  Stick(0, 1);
  RunSeconds(0.5);
  engine::Input::Of().Scripted().TapKey(engine::Key::B);
  Tick();
  EXPECT_EQ(model->CurrentStateType().Value(), CharaStateType::Battle);
  BattleField* arena = stage->BattleField();
  ASSERT_NE(arena, nullptr);
  EXPECT_TRUE(arena->GetGameObject().ActiveInHierarchy());
  for (const auto& field : stage->Fields()) EXPECT_FALSE(field->GetGameObject().ActiveSelf());
  // This arena marks no points: the player enters and stands where it was when B was pressed.
  const glm::vec3 at = Position();
  EXPECT_EQ(arena->PlayerEnterPosition(), at);
  const float score = model->Score().Value();
  RunSeconds(2.0);
  EXPECT_EQ(Position(), at) << "the stick no longer moves the character";
  EXPECT_EQ(model->Score().Value(), score);
}

}  // namespace

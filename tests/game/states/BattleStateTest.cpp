// The match at the end of a battle stage, frame by frame: the arena taking the run's place, the
// walk to the stand points, the handshake into the wrestling grip, a strong player who taps
// winning through the goal path, and a player who does not play losing — camera, thrown body and
// arm, blink and game-over popup, in that order.
#include "game/core/states/BattleState.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/camera/VirtualCamera.h"
#include "engine/input/Input.h"
#include "engine/platform/DataPath.h"
#include "engine/sdk/Sdk.h"
#include "engine/sdk/SimulatedAnalyticsSdk.h"
#include "engine/input/scripted/ScriptedInputBackend.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiText.h"
#include "game/camera/CameraController.h"
#include "game/framework/BattleHud.h"
#include "game/framework/GameOverPopup.h"
#include "game/framework/UIController.h"
#include "game/framework/VeskGameManager.h"
#include "game/framework/VeskPopupManager.h"
#include "tests/game/states/CharaScene.h"

namespace {

// Plays a BattleState inside a whole scene: an arena template, a laid-out battle stage, cameras,
// HUD, countdown and popups. SetUp builds everything around the state, Enter creates and starts
// the state, and Frame and FramesUntil then advance the engine and the state together. The tests
// read the outcome from the phase, the transforms, the camera shown and the popups. The constants
// below are copied into the general data, so the waits and tolerances in the tests follow from
// them.
constexpr float kWalkSpeed = 2.0f;
constexpr float kStartDelay = 0.3f;
constexpr float kShake = 0.4f;
constexpr float kTurn = 0.2f;
constexpr float kLoseCamDelay = 0.5f;
// Length of one "on" or one "off" step, so a whole blink takes 2 x 0.1 x 3 = 0.6 seconds.
constexpr float kBlink = 0.1f;
constexpr int kBlinks = 3;

// The order of calls matters: state is null until Enter has run, so Phase, Frame and FramesUntil
// may only be used after it. SetUp leaves the match unstarted so that a test can first move the
// character or add score.
class BattleStateTest : public chara_tests::CharaScene {
 protected:
  void SetUp() override {
    CharaScene::SetUp();
    // A fatal assertion only leaves the function it fails in, so without this check the set-up
    // would go on with a half-built scene.
    if (HasFatalFailure()) return;
    engine::Screen::Of().SetSize(540, 960);
    // An arena with its marks 4 m apart, an opponent with a pose driver, and the clasped hands.
    dir.Write("Prefabs/BattleField/NormalBattleField.json", R"({"$type": "Prefab", "name": "Arena",
      "components": [{"type": "BattleField", "_playerEnterPoint": {"ref": "PE"}, "_npcEnterPoint": {"ref": "NE"},
        "_playerStandPoint": {"ref": "PS"}, "_npcStandPoint": {"ref": "NS"}, "_enemy": {"ref": "Enemy"},
        "_handLock": {"ref": "Hands"}, "_playerArm": {"ref": "Hands/PlayerArm"}}],
      "children": [{"name": "PE", "position": [0, 0, 0]}, {"name": "NE", "position": [0, 0, 10]},
        {"name": "PS", "position": [0, 0, 4]}, {"name": "NS", "position": [0, 0, 6]},
        {"name": "Hands", "position": [0, 1, 5], "children": [{"name": "PlayerArm", "position": [0, 0.2, -0.1]}]},
        {"name": "Enemy", "position": [0, 0, 6],
         "components": [{"type": "BattleEnemy", "_animator": {"ref": "Enemy"}}, {"type": "CharacterAnimator"},
           {"type": "Animator", "layers": [{"name": "Base", "states": ["Idle", "Walk", "ArmWrestling", "Jump"]}],
            "triggerTransitions": [{"trigger": "StartArmWrestling", "state": "ArmWrestling"}]},
           {"type": "CharacterController"}]}]})");
    // Forgets the assets loaded so far, so that the layout below reads the arena template just
    // written.
    engine->Of<engine::AssetDatabase>().Clear();
    StageData battleStage;
    battleStage.Contents = {StageContentData{FieldName::Normal_20x15}, StageContentData{FieldName::Snow_01}};
    battleStage.Battle.IsBattleStage = true;
    const engine::Status built = stage->Init(battleStage, {1});
    ASSERT_TRUE(built.Ok()) << built.ErrorMessage();
    model->SetField(0);
    // Has to follow the stage's Init, which creates the arena.
    model->SetCurrentBattleField(stage->BattleField());
    anim->SetLayers({engine::AnimatorLayerDesc{"Base", {"Idle", "Walk", "Run", "ArmWrestling", "Jump"}, 1.0f, 1.0f},
                     engine::AnimatorLayerDesc{"Push", {"Push"}, 0.0f, 1.0f}});
    // Mirrors the trigger in the opponent's template, so that both animators can reach the
    // wrestling state.
    anim->SetTriggerTransitions({{"StartArmWrestling", "ArmWrestling"}});

    // Each side has 4 m to walk, from 0 to 4 and from 10 to 6, which takes 2 seconds at this
    // speed.
    general->PlayerMoveSpeedWhenBattle = kWalkSpeed;
    general->BattleStartDelay = kStartDelay;
    general->BattleShakeHandsMotionDuration = kShake;
    general->BattleBodyRotationMotionDuration = kTurn;
    general->BattleLoseCamSwitchDelay = kLoseCamDelay;
    // Up and toward negative z: the player faces the opponent along positive z, so this throws the
    // body backwards.
    general->AddForceBodyWhenLosingBattle = {0, 4, -3};
    general->AddForceArmWhenLosingBattle = {0, 2, -2};
    // Opaque, unlike the blink's alpha of 0.5, so that a test can tell the material shown from
    // this shared one.
    general->DamageMaterial = std::make_shared<engine::Material>(glm::vec4(1, 0, 0, 1));
    general->DamageBlinkDuration = kBlink;
    general->DamageBlinkCount = kBlinks;
    general->DamageBlinkAlpha = 0.5f;
    general->PlayTime = 100;

    // The scene around the match: game manager, cameras, HUD, countdown and the two popups.
    engine::DataPath::Of().Set(data.Str());
    analytics = std::make_shared<engine::SimulatedAnalyticsSdk>();
    // The test keeps its own pointer to read the recorded events. The installation is global,
    // which is why TearDown undoes it.
    engine::Sdk::InstallAnalytics(analytics);
    Create("GameManager")->AddComponent<VeskGameManager>();
    // This number comes back in the loss event "Lose:0004" and in the popup's "STAGE 4".
    VeskGameManager::SetCurrentStageNum(4);
    auto* cameras = Create("Cameras")->AddComponent<CameraController>();
    auto cam = [&](const char* name, int priority) {
      auto* c = Create(name)->AddComponent<engine::VirtualCamera>();
      c->SetPriority(priority);
      return c;
    };
    // Main starts with the highest priority and the others share a lower one, so a switch to the
    // battle or lose camera has to come from the state.
    mainCam = cam("Main", 10);
    battleCam = cam("Battle", 1);
    loseCam = cam("Lose", 1);
    cameras->SetCameras(nullptr, mainCam, battleCam, loseCam, cam("Start", 1));
    cameras->Init({}, {}, 45, 10, 3, {}, {}, 50);
    cameras->SwitchToMainCamera();

    engine::GameObject* hudRoot = Create("Hud");
    joystick = Create("Joystick");
    // The component sits on an object outside hudRoot, so switching the root off hides the parts
    // and leaves the component's own object active.
    hud = Create("HudManager")->AddComponent<BattleHud>();
    fill = Create("Fill", &hudRoot->GetTransform())->AddComponent<engine::RectLayout>();
    hud->SetParts(hudRoot, fill, Create("Hint", &hudRoot->GetTransform())->AddComponent<engine::UiText>());
    // Hidden at first, so that a HUD shown after Enter is the state's doing.
    hudRoot->SetActive(false);

    ui = Create("UI")->AddComponent<UIController>();
    // The countdown must be running here, or finding it stopped after Enter would prove nothing.
    ui->StartTimer();

    auto* popups = Create("Popups")->AddComponent<VeskPopupManager>();
    engine::GameObject* clear = Create("ClearPopup", &popups->GetTransform());
    clear->SetActive(false);
    popups->SetClearPopup(clear->AddComponent<ClearPopup>());
    engine::GameObject* over = Create("GameOverPopup", &popups->GetTransform());
    // Switched off before the component is added, so the popup starts out closed.
    over->SetActive(false);
    gameOver = over->AddComponent<GameOverPopup>();
    summary = Create("Summary", &over->GetTransform())->AddComponent<engine::UiText>();
    gameOver->SetSummaryLabel(summary);
    popups->SetGameOverPopup(gameOver);
    // Gives the new objects one engine frame before a test enters the state.
    Tick();
  }

  void TearDown() override {
    CharaScene::TearDown();
    // Removes this test's analytics from the global slot, so that later tests do not record into
    // it.
    engine::Sdk::ResetToSimulators();
  }

  // The state as the character view-model holds it: won matches count as goals.
  void Enter() {
    // Stands in for the goal path: it counts the calls, so a second one would be noticed, and
    // opens the clear popup if a popup manager exists.
    state = std::make_unique<BattleState>([this] {
      ++goals;
      if (VeskPopupManager* popups = VeskPopupManager::I()) popups->ShowClearPopup();
    });
    state->Init(Arguments());
    state->OnStart();
  }
  // One frame as the view-model drives it; `tap` puts a finger down and lifts it again.
  void Frame(bool tap = false) {
    // A new finger id for each tap keeps it a separate touch, placed at the centre of the 540 x
    // 960 screen. It is queued before Tick so that this frame's engine update can take it in.
    if (tap) engine::Input::Of().Scripted().Tap(++finger, {270, 480});
    Tick();
    // Runs after the engine's tick, so what the state sets here, such as an animator trigger, is
    // taken up by the engine in the next frame.
    state->OnFrameUpdate();
  }
  // Frames until `done` says so, tapping `tapsPerSecond`; false if `seconds` pass first.
  bool FramesUntil(const std::function<bool()>& done, double seconds, float tapsPerSecond = 0) {
    float owed = 0;
    for (long i = 0; i < static_cast<long>(seconds * 60); ++i) {
      // Checked before each frame, so a condition that already holds costs no time.
      if (done()) return true;
      owed += tapsPerSecond / 60.0f;
      // At most one tap a frame. At 7 taps per second each frame adds about 0.117, so the first
      // tap falls on the ninth frame.
      const bool tap = owed >= 1.0f;
      if (tap) owed -= 1.0f;
      Frame(tap);
    }
    // Covers the last frame played, which the loop has not checked yet.
    return done();
  }
  BattleState::Phase Phase() const { return state->CurrentPhase(); }
  bool PopupOpen() const { return VeskPopupManager::I()->IsGameOverPopupOpen(); }
  engine::VirtualCamera* Shown() const { return CameraController::I()->ActiveVirtualCamera(); }
  BattleEnemy* Enemy() const { return stage->BattleField()->Enemy(); }

  // Kept apart from the asset folder; the engine's data path points here.
  testing_support::TempDir data;
  std::shared_ptr<engine::SimulatedAnalyticsSdk> analytics;
  std::unique_ptr<BattleState> state;
  int goals = 0;
  int finger = 0;
  engine::VirtualCamera* mainCam = nullptr;
  engine::VirtualCamera* battleCam = nullptr;
  engine::VirtualCamera* loseCam = nullptr;
  engine::GameObject* joystick = nullptr;
  BattleHud* hud = nullptr;
  engine::RectLayout* fill = nullptr;
  UIController* ui = nullptr;
  GameOverPopup* gameOver = nullptr;
  engine::UiText* summary = nullptr;
};

TEST_F(BattleStateTest, TheArenaTakesTheRunsPlaceWhereTheCharacterStands) {
  // Well away from the origin, where the stage first places the arena, so an arena that was never
  // moved would fail the checks below.
  charaTransform->SetPosition({3, chara_tests::kStageY, 50});
  Enter();
  BattleField* arena = stage->BattleField();
  EXPECT_TRUE(arena->GetGameObject().ActiveInHierarchy());
  for (const auto& field : stage->Fields()) EXPECT_FALSE(field->GetGameObject().ActiveSelf());
  EXPECT_EQ(arena->PlayerEnterPosition(), glm::vec3(3, chara_tests::kStageY, 50));
  // The arena's enter mark lies at its own origin, so moving the arena to the character leaves the
  // character where it stood.
  EXPECT_EQ(Position(), arena->PlayerEnterPosition());
  EXPECT_EQ(Enemy()->GetTransform().Position(), arena->EnemyEnterPosition());
  EXPECT_EQ(Shown(), battleCam);
  EXPECT_TRUE(hud->IsShown());
  // Half full stands for an even match; a win fills the bar to 1.0.
  EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.5f);
  EXPECT_FALSE(ui->Timer().IsPlaying()) << "the run's countdown does not run out during the match";
  EXPECT_EQ(Phase(), BattleState::Phase::WalkIn);
}

TEST_F(BattleStateTest, BothWalkToTheirMarksThenShakeHandsIntoTheGrip) {
  Enter();
  const glm::vec3 enter = Position();
  const glm::vec3 stand = stage->BattleField()->PlayerStandPosition();
  // 30 frames are 0.5 seconds, or 1 m at 2 m/s. The tolerance of 0.05 m is about one and a half
  // frames of walking.
  for (int i = 0; i < 30; ++i) Frame();
  // Half a second at the walking speed, toward the stand point, walking.
  EXPECT_NEAR(glm::distance(Position(), enter), 0.5f * kWalkSpeed, 0.05f);
  EXPECT_EQ(anim->CurrentState(0), "Walk");
  // The opponent comes the other way, so its z falls by the same distance.
  EXPECT_NEAR(Enemy()->GetTransform().Position().z, stage->BattleField()->EnemyEnterPosition().z - 0.5f * kWalkSpeed,
              0.05f);
  ASSERT_TRUE(FramesUntil([&] { return Phase() == BattleState::Phase::Wait; }, 3));
  EXPECT_NEAR(glm::distance(Position(), stand), 0.0f, 1e-3f);
  EXPECT_NEAR(glm::distance(Enemy()->GetTransform().Position(), stage->BattleField()->EnemyStandPosition()), 0.0f,
              1e-3f);
  EXPECT_GT(Forward().z, 0.99f) << "facing the opponent";
  EXPECT_EQ(anim->CurrentState(0), "Idle");
  // The start delay, then the grip: both animators in the wrestling state.
  ASSERT_TRUE(FramesUntil([&] { return Phase() == BattleState::Phase::ShakeHands; }, 1));
  // The match's clock stands still through the walk and the handshake; neither side gains anything
  // before the wrestling phase.
  EXPECT_NEAR(state->Match().Elapsed(), 0.0f, 1e-6f);
  // The state sets the trigger after the engine's tick, so the animators need one more frame to
  // change state.
  Frame();
  EXPECT_EQ(anim->CurrentState(0), "ArmWrestling");
  EXPECT_EQ(Enemy()->Animator()->Animator()->CurrentState(0), "ArmWrestling");
  ASSERT_TRUE(FramesUntil([&] { return Phase() == BattleState::Phase::Wrestle; }, 1));
  EXPECT_TRUE(stage->BattleField()->HandLock()->GetGameObject().ActiveSelf());
  // Turned into the stance: the right shoulder toward the table.
  EXPECT_NEAR(glm::degrees(std::atan2(Forward().x, Forward().z)), -BattleState::kStanceTurn, 0.5f);
}

TEST_F(BattleStateTest, AStrongPlayerWhoTapsWinsThroughTheGoalPath) {
  model->AddScore(35);  // level 2 of the test table
  ASSERT_EQ(model->Level().Value(), 2);
  Enter();
  // The walk of 2 seconds, the delay of 0.3 and the handshake of 0.4 fit well within this limit.
  ASSERT_TRUE(FramesUntil([&] { return Phase() == BattleState::Phase::Wrestle; }, 5));
  float lastProgress = 0;
  ASSERT_TRUE(FramesUntil(
      [&] {
        // Sampled before the phase is compared, so the last value kept belongs to the very frame
        // on which the match left the wrestling phase.
        lastProgress = state->Match().Progress();
        return Phase() != BattleState::Phase::Wrestle;
      },
      20, 7));
  EXPECT_EQ(Phase(), BattleState::Phase::Won);
  EXPECT_FLOAT_EQ(lastProgress, 1.0f);
  EXPECT_FLOAT_EQ(fill->AnchorMax().x, 1.0f);
  // The hands lie on the opponent's side.
  const glm::vec3 up = stage->BattleField()->HandLock()->LocalRotation() * glm::vec3(0, 1, 0);
  // The hands' own up axis now leans toward negative x, by more than 30 degrees from upright.
  EXPECT_LT(up.x, -0.5f);
  EXPECT_EQ(goals, 0) << "a moment of triumph before the popup";
  // Then both let go: no forearm is left on the table while the opponent falls back.
  ASSERT_TRUE(FramesUntil([&] { return !stage->BattleField()->HandLock()->GetGameObject().ActiveSelf(); }, 0.3));
  EXPECT_EQ(Phase(), BattleState::Phase::Won);
  // The delay comes from the general data's default, as SetUp does not shorten it; 0.2 seconds are
  // added as slack.
  ASSERT_TRUE(FramesUntil([&] { return goals > 0; }, general->BattleResultDelay + 0.2));
  EXPECT_EQ(goals, 1);
  EXPECT_TRUE(VeskPopupManager::I()->IsClearPopupOpen());
  EXPECT_FALSE(PopupOpen());
  EXPECT_FALSE(hud->IsShown());
  // A second of tapping on every frame, to show that input after the win cannot trigger the
  // callback again.
  for (int i = 0; i < 60; ++i) Frame(true);
  EXPECT_EQ(goals, 1) << "the goal path runs once";
}

TEST_F(BattleStateTest, APlayerWhoDoesNotPlayLosesCameraForcesBlinkThenPopup) {
  model->AddScore(35);  // even a strong player loses without the thumb
  Enter();
  ASSERT_TRUE(FramesUntil([&] { return Phase() == BattleState::Phase::Wrestle; }, 5));
  // No tap rate is given, so no finger ever touches the screen and the opponent wins.
  ASSERT_TRUE(FramesUntil([&] { return Phase() != BattleState::Phase::Wrestle; }, 20));
  ASSERT_EQ(Phase(), BattleState::Phase::Lost);
  ASSERT_FALSE(analytics->DesignEvents().empty());
  // The stage number is padded to four digits, so stage 4 reads "0004".
  EXPECT_EQ(analytics->DesignEvents().back().EventId, "Lose:0004");
  const double lostAt = engine::Time::TimeSinceStart();
  // Both starting points are taken at the moment of the loss, before any force acts, since the
  // throw is measured against them.
  const glm::vec3 rest = view->GetTransform().LocalPosition();
  const glm::vec3 armStart = stage->BattleField()->PlayerArm()->Position();

  // The first time each step is seen, in game seconds after the loss.
  double camera = -1, forces = -1, blink = -1, popup = -1;
  // Keeps only the first sighting: -1 means not seen yet, so a blink that goes off and on again
  // does not move its recorded time.
  auto seen = [&](double& at, bool now) {
    if (at < 0 && now) at = engine::Time::TimeSinceStart() - lostAt;
  };
  bool bodyAboveRestBeforeBlink = false;
  for (int i = 0; i < 600 && popup < 0; ++i) {
    Frame();
    seen(camera, Shown() == loseCam);
    // Both parts must have moved: the body more than 5 cm above its rest height and the arm away
    // from its starting height.
    const bool thrown = view->GetTransform().LocalPosition().y > rest.y + 0.05f &&
                        stage->BattleField()->PlayerArm()->Position().y != armStart.y;
    seen(forces, thrown);
    // Has to come before the blink is recorded below, so that blink still tells whether an earlier
    // frame had shown it.
    if (thrown && blink < 0) bodyAboveRestBeforeBlink = true;
    seen(blink, view->IsDamageShown());
    seen(popup, PopupOpen());
  }
  // A step never seen is still -1 and would make the differences below meaningless, so the test
  // stops here.
  ASSERT_GE(camera, 0);
  ASSERT_GE(forces, 0);
  ASSERT_GE(blink, 0);
  ASSERT_GE(popup, 0);
  // Steps are only seen once a frame, hence the two frames of tolerance.
  EXPECT_NEAR(camera, kLoseCamDelay, 2.0 / 60);
  EXPECT_LT(camera, forces);
  EXPECT_LT(forces, blink);
  EXPECT_TRUE(bodyAboveRestBeforeBlink);
  // The blink lasts 0.6 seconds; the popup may be seen from one frame before that to just under
  // three frames after it.
  EXPECT_GE(popup - blink, 2.0 * kBlink * kBlinks - 1.0 / 60) << "the whole blink before the popup";
  EXPECT_LT(popup - blink, 2.0 * kBlink * kBlinks + 3.0 / 60);
  // Thrown backwards, landed on its back, back in its own colours; the arm fell off the table.
  EXPECT_LT(view->GetTransform().LocalPosition().z, rest.z - 1.0f);
  EXPECT_NEAR(view->GetTransform().LocalPosition().y, rest.y, 1e-4f);
  EXPECT_FALSE(view->IsDamageShown());
  EXPECT_LT(stage->BattleField()->PlayerArm()->Position().y, armStart.y);
  EXPECT_EQ(goals, 0);
  EXPECT_FALSE(VeskPopupManager::I()->IsClearPopupOpen());
  // The expected text comes from the popup's own formatter, so its wording may change freely; the
  // next check pins the stage number separately.
  EXPECT_EQ(summary->Text(), GameOverPopup::SummaryText({4, model->Score().Value(), 2, 0}));
  EXPECT_NE(summary->Text().find("STAGE 4"), std::string::npos);
}

TEST_F(BattleStateTest, TheDamageBlinkSwapsTheBodysMaterialsAndRestoresThem) {
  // The part hangs below the view, so the blink has to reach renderers on child objects too.
  auto* part = Create("Part", &view->GetTransform())->AddComponent<engine::MeshRenderer>();
  auto own = std::make_shared<engine::Material>(glm::vec4(0, 0, 1, 1));
  part->SetSharedMaterial(own);
  view->Damage();
  ASSERT_TRUE(view->IsDamageShown());
  ASSERT_NE(part->SharedMaterial(), own);
  // The material shown has the blink's alpha while the shared one keeps 1.0, so the blink must use
  // a material of its own.
  EXPECT_FLOAT_EQ(part->SharedMaterial()->Color().a, 0.5f);
  EXPECT_FLOAT_EQ(general->DamageMaterial->Color().a, 1.0f) << "the shared damage material is not changed";
  int switches = 0;
  // Starts as true because Damage shows the first "on" at once, before any tick.
  bool shown = true;
  while (view->IsBlinking()) {
    // The engine's tick alone drives the blink; no BattleState is needed here.
    Tick();
    if (view->IsDamageShown() != shown) {
      shown = !shown;
      ++switches;
    }
  }
  EXPECT_EQ(switches, 2 * kBlinks - 1);  // on, off, on, off, on, off: the first "on" was at the call
  // The very same material object has to return, not just an equal colour.
  EXPECT_EQ(part->SharedMaterial(), own);
}

}  // namespace

// CameraController: set-up of the battle, battle-lose and start cameras, priority switching
// against the brain, targets, and the level-distance tween with duration and easing from the data.
#include "game/camera/CameraController.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/core/Parameter.h"
#include "tests/support/EngineFixture.h"

namespace {

// Drives a CameraController in a small scene with one brain and four virtual cameras, and checks
// what it writes to each of them and which one the brain shows. Init fills the battle, battle-lose
// and start cameras, the switch methods raise one camera's priority above the rest, and
// UpdateCameraDistanceRatio moves the main camera's two offsets at once or by a tween. The brain
// picks its camera only when a frame runs, so tests tick between a switch and a look at the brain.
// Offsets are compared per component within a tolerance, because tweened values depend on frame
// steps.
void ExpectVec(const glm::vec3& expected, const glm::vec3& actual, float tolerance = 1e-4f) {
  EXPECT_NEAR(expected.x, actual.x, tolerance);
  EXPECT_NEAR(expected.y, actual.y, tolerance);
  EXPECT_NEAR(expected.z, actual.z, tolerance);
}

class CameraControllerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    general = std::make_shared<GeneralData>();
    general->PlayerMuscleRateCameraMoveDuration = 1.0f;
    general->PlayerMuscleRateCameraMoveEase = engine::Ease::Linear;
    Create("Parameter")->AddComponent<Parameter>()->SetGeneral(general);
    engine::GameObject* cameraObject = Create("MainCamera");
    camera = cameraObject->AddComponent<engine::Camera>();
    brain = cameraObject->AddComponent<engine::CameraBrain>();
    brain->SetBlendTime(0.0f);
    // Main starts highest at 10 and the others tie at 5, so the first frame has one clear winner.
    main = MakeVirtual("CM Main", 10);
    battle = MakeVirtual("CM Battle", 5);
    lose = MakeVirtual("CM BattleLose", 5);
    start = MakeVirtual("CM Start", 5);
    controller = Create("CameraController")->AddComponent<CameraController>();
    controller->SetCameras(camera, main, battle, lose, start);
  }
  engine::VirtualCamera* MakeVirtual(const char* name, int priority) {
    auto* v = Create(name)->AddComponent<engine::VirtualCamera>();
    v->SetPriority(priority);
    return v;
  }
  void InitFromData() {
    // All the numbers differ, so a swapped argument shows up. In order they are the battle offsets
    // and field of view, the lose camera's roll of 12 and height of 0.75, then the start camera's
    // offsets and field of view.
    controller->Init({1, 2, 3}, {4, 5, 6}, 35.0f, 12.0f, 0.75f, {7, 8, 9}, {10, 11, 12}, 50.0f);
  }

  // Shared with the Parameter component, so changing duration or ease here affects the next tween
  // without setting the data again.
  std::shared_ptr<GeneralData> general;
  engine::Camera* camera = nullptr;
  engine::CameraBrain* brain = nullptr;
  engine::VirtualCamera *main = nullptr, *battle = nullptr, *lose = nullptr, *start = nullptr;
  CameraController* controller = nullptr;
};

TEST_F(CameraControllerTest, InitConfiguresBattleLoseAndStartCamerasAndLeavesMainAlone) {
  // Main gets distinct values before Init, so that any write to it would be noticed below.
  main->SetFieldOfView(40.0f);
  main->SetFollowOffset({0, 6.07f, -4.88f});
  InitFromData();
  ExpectVec({1, 2, 3}, battle->FollowOffset());
  ExpectVec({4, 5, 6}, battle->TrackedObjectOffset());
  EXPECT_FLOAT_EQ(battle->FieldOfView(), 35.0f);
  EXPECT_FLOAT_EQ(battle->Dutch(), 0.0f);
  // The battle-lose camera: battle x and z, the lose height as both y, battle fov, rolled.
  ExpectVec({1, 0.75f, 3}, lose->FollowOffset());
  ExpectVec({4, 0.75f, 6}, lose->TrackedObjectOffset());
  EXPECT_FLOAT_EQ(lose->FieldOfView(), 35.0f);
  EXPECT_FLOAT_EQ(lose->Dutch(), 12.0f);
  ExpectVec({7, 8, 9}, start->FollowOffset());
  ExpectVec({10, 11, 12}, start->TrackedObjectOffset());
  EXPECT_FLOAT_EQ(start->FieldOfView(), 50.0f);
  EXPECT_FLOAT_EQ(main->FieldOfView(), 40.0f);
  ExpectVec({0, 6.07f, -4.88f}, main->FollowOffset());
}

TEST_F(CameraControllerTest, FirstSwitchWithoutAnyKnownCameraGivesTenThousandAndOne) {
  InitFromData();  // before the first frame the brain shows nothing
  ASSERT_EQ(controller->ActiveVirtualCamera(), nullptr);
  controller->SwitchToStartCamera();
  // With no active camera to count from, the priority starts from 10000 and is raised by one, far
  // above the authored 10 and 5.
  EXPECT_EQ(start->Priority(), 10001);
  // The controller already reports the camera it raised, although no frame has let the brain
  // choose yet.
  EXPECT_EQ(controller->ActiveVirtualCamera(), start);
  Tick();
  EXPECT_EQ(brain->ActiveVirtualCamera(), start);
}

TEST_F(CameraControllerTest, PrioritiesOnlyGrowAndTheBrainShowsTheLastRaised) {
  Tick();  // the brain now shows the authored highest (main, 10)
  ASSERT_EQ(brain->ActiveVirtualCamera(), main);
  InitFromData();
  EXPECT_EQ(controller->ActiveVirtualCamera(), main);

  controller->SwitchToBattleCamera();  // brain still reports main
  EXPECT_EQ(battle->Priority(), 11);
  controller->SwitchToMainCamera();
  // The brain still shows main at 10, yet the result is 12 and not 11: the count continues from
  // battle's 11, the last priority handed out. Otherwise two switches within one frame could end
  // in a tie.
  EXPECT_EQ(main->Priority(), 12);
  Tick();
  EXPECT_EQ(brain->ActiveVirtualCamera(), main);
  controller->SwitchToMainCamera();  // already active: raised once more, nothing else changes
  EXPECT_EQ(main->Priority(), 13);
  Tick();
  EXPECT_EQ(brain->ActiveVirtualCamera(), main);
  controller->SwitchToBattleLoseCamera();
  EXPECT_EQ(lose->Priority(), 14);
  Tick();
  EXPECT_EQ(brain->ActiveVirtualCamera(), lose);
}

TEST_F(CameraControllerTest, TargetsTouchOnlyTheirCameras) {
  InitFromData();
  engine::Transform& player = Create("Player")->GetTransform();
  engine::Transform& focus = Create("Focus")->GetTransform();
  // The start target is set first, so the later call for the other three cameras would be caught
  // if it overwrote it.
  controller->SetStartFollowingTarget(&focus);
  controller->SetMainFollowingTarget(&player);
  for (engine::VirtualCamera* v : {main, battle, lose}) {
    EXPECT_EQ(v->Follow(), &player);
    EXPECT_EQ(v->LookAt(), &player);
  }
  EXPECT_EQ(start->Follow(), &focus);
  EXPECT_EQ(start->LookAt(), &focus);
}

TEST_F(CameraControllerTest, DistanceTweenUsesTheDataDurationAndEase) {
  const struct {
    engine::Ease ease;
    float duration;
    double at;
    float expectedProgress;
  } cases[] = {
      {engine::Ease::Linear, 1.0f, 0.5, 0.5f},
      {engine::Ease::Linear, 2.0f, 0.5, 0.25f},
      {engine::Ease::InQuad, 1.0f, 0.5, 0.25f},
      {engine::Ease::OutQuad, 1.0f, 0.5, 0.75f},
      {engine::Ease::Linear, 1.0f, 1.5, 1.0f},
  };
  InitFromData();
  // At half the duration InQuad gives 0.5 * 0.5 = 0.25 and OutQuad gives 1 - 0.5 * 0.5 = 0.75.
  // With a 2 s duration, 0.5 s is a quarter of the way. The last case runs past its end and must
  // stay at the target.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.ease) << " " << c.duration << " at " << c.at);
    general->PlayerMuscleRateCameraMoveEase = c.ease;
    general->PlayerMuscleRateCameraMoveDuration = c.duration;
    // The cases share one controller, so this call ends the previous tween and puts both offsets
    // back to zero. Starting from zero makes the expected offset simply target times progress:
    // 0.25 gives (0, 2.5, -5).
    controller->UpdateCameraDistanceRatio({0, 0, 0}, {0, 0, 0}, false);
    controller->UpdateCameraDistanceRatio({0, 10, -20}, {0, 4, 0}, true);
    RunSeconds(c.at);
    ExpectVec(glm::vec3(0, 10, -20) * c.expectedProgress, main->FollowOffset(), 0.05f);
    ExpectVec(glm::vec3(0, 4, 0) * c.expectedProgress, main->TrackedObjectOffset(), 0.05f);
  }
}

TEST_F(CameraControllerTest, NewTargetDuringATweenStartsFromWhereItGotForTheFullDuration) {
  InitFromData();
  controller->UpdateCameraDistanceRatio({0, 0, 0}, {0, 0, 0}, false);
  controller->UpdateCameraDistanceRatio({0, 10, 0}, {0, 2, 0}, true);
  RunSeconds(0.5);
  // Read back rather than assumed to be 5, since the value reached depends on whole frames.
  const glm::vec3 reached = main->FollowOffset();
  ASSERT_NEAR(reached.y, 5.0f, 0.1f);
  controller->UpdateCameraDistanceRatio({0, 20, 0}, {0, 6, 0}, true);
  RunSeconds(0.5);  // half of the new full second, from `reached` toward 20
  // From about 5 toward 20, half of a fresh second gives 5 + 15 * 0.5 = 12.5. A tween that kept
  // only the old one's remaining half second would already be at 20.
  EXPECT_NEAR(main->FollowOffset().y, reached.y + (20.0f - reached.y) * 0.5f, 0.2f);
  // Brings the second tween to 1.1 s in total, past its one-second duration.
  RunSeconds(0.6);
  ExpectVec({0, 20, 0}, main->FollowOffset());
  ExpectVec({0, 6, 0}, main->TrackedObjectOffset());
}

TEST_F(CameraControllerTest, WithoutMotionKillsTheTweenAndSetsBothAtOnce) {
  InitFromData();
  controller->UpdateCameraDistanceRatio({0, 10, 0}, {0, 2, 0}, true);
  RunSeconds(0.3);
  // The handle is kept from before the next call, so that it still refers to the old tween when
  // its end is checked.
  const engine::TweenHandle running = controller->MoveTween();
  ASSERT_TRUE(running.IsActive());
  controller->UpdateCameraDistanceRatio({1, 2, 3}, {4, 5, 6}, false);
  EXPECT_FALSE(running.IsActive());
  ExpectVec({1, 2, 3}, main->FollowOffset());
  ExpectVec({4, 5, 6}, main->TrackedObjectOffset());
  // About 0.7 s of the old tween was left, so a surviving one would have reached (0, 10, 0) by
  // now.
  RunSeconds(1.0);  // nothing moves them back
  ExpectVec({1, 2, 3}, main->FollowOffset());
}

TEST_F(CameraControllerTest, TweenDiesWithTheController) {
  InitFromData();
  controller->UpdateCameraDistanceRatio({0, 0, 0}, {0, 0, 0}, false);
  controller->UpdateCameraDistanceRatio({0, 10, 0}, {0, 2, 0}, true);
  RunSeconds(0.25);
  engine::Destroy(&controller->GetGameObject());
  Tick();  // the destroy takes effect at the end of this frame
  // Read after the tick, because the tween may still advance during the frame in which the
  // controller is destroyed.
  const float reached = main->FollowOffset().y;
  // The tween must still be unfinished here, at roughly 2.5 of 10; at its target the offset would
  // stay put anyway and the last check would prove nothing.
  ASSERT_LT(reached, 9.0f);
  RunSeconds(1.0);
  EXPECT_FLOAT_EQ(main->FollowOffset().y, reached);
}

}  // namespace

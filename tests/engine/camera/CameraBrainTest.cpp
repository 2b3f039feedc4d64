// The camera rig: which virtual camera the brain shows (priority, liveness, ties), how it blends
// between two (time, ease in-out, interrupted blends), and the follow/aim/roll placement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::CameraBrain;
using engine::VirtualCamera;
using glm::vec3;
using testing_support::EngineTest;

// One object carries both the real camera and the brain, and the virtual cameras sit on objects of
// their own. Tests change the virtual cameras, run frames and read the outcome from the real
// camera.
class CameraBrainTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* go = Create("Main Camera");
    camera = go->AddComponent<engine::Camera>();
    brain = go->AddComponent<CameraBrain>();
  }
  // The component goes live as soon as it is added, before its priority is set. Creation order is
  // therefore activation order, which decides ties.
  VirtualCamera* MakeCamera(const std::string& name, int priority, vec3 position, float fov = 60.0f) {
    auto* go = Create(name.c_str());
    go->GetTransform().SetPosition(position);
    auto* v = go->AddComponent<VirtualCamera>();
    v->SetPriority(priority);
    v->SetFieldOfView(fov);
    return v;
  }
  vec3 CameraPosition() const { return camera->GetTransform().Position(); }

  engine::Camera* camera = nullptr;
  CameraBrain* brain = nullptr;
};

TEST_F(CameraBrainTest, ShowsTheLiveCameraOfHighestPriority) {
  // Without blending, the camera's position shows the chosen virtual camera at once.
  brain->SetBlendTime(0.0f);
  VirtualCamera* a = MakeCamera("A", 10, vec3(1, 0, 0));
  VirtualCamera* b = MakeCamera("B", 20, vec3(2, 0, 0));
  VirtualCamera* c = MakeCamera("C", 15, vec3(3, 0, 0));

  struct Step {
    const char* what;
    std::function<void()> change;
    VirtualCamera* shown;
  };
  // The steps build on each other, so their order matters. Priorities start at A 10, B 20, C 15. A
  // goes to 30 and is then disabled for good, B drops out and returns, C rises to 20 to tie with
  // B, and once B is destroyed C is the one left.
  const std::vector<Step> steps = {
      {"highest priority", [] {}, b},
      {"priority raised above", [&] { a->SetPriority(30); }, a},
      {"disabled component is not live", [&] { a->SetEnabled(false); }, b},
      {"inactive object is not live", [&] { b->GetGameObject().SetActive(false); }, c},
      {"re-activated", [&] { b->GetGameObject().SetActive(true); }, b},
      {"tie: the one activated last", [&] { c->SetPriority(20); c->SetEnabled(false); c->SetEnabled(true); }, c},
      {"tie: other one re-activated", [&] { b->SetEnabled(false); b->SetEnabled(true); }, b},
      {"destroyed", [&] { engine::Destroy(&b->GetGameObject()); }, c},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.change();
    Tick(2);  // a destroy lands at the end of the frame; the next frame shows the result
    EXPECT_EQ(brain->ActiveVirtualCamera(), s.shown);
    EXPECT_NEAR(glm::distance(CameraPosition(), s.shown->GetTransform().Position()), 0.0f, 1e-5f);
  }
}

TEST_F(CameraBrainTest, NoCameraBeforeTheFirstFrameAndTheFirstShownIsACut) {
  VirtualCamera* a = MakeCamera("A", 10, vec3(4, 5, 6), 45.0f);
  EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
  Tick();
  EXPECT_EQ(brain->ActiveVirtualCamera(), a);
  // The default blend time is 2 s, yet there is no earlier camera to blend from, so the first one
  // appears without a blend.
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_NEAR(glm::distance(CameraPosition(), vec3(4, 5, 6)), 0.0f, 1e-5f);
  EXPECT_FLOAT_EQ(camera->FieldOfView(), 45.0f);
}

TEST_F(CameraBrainTest, BlendsPositionAndFieldOfViewWithEaseInOutOverTheBlendTime) {
  ASSERT_FLOAT_EQ(brain->BlendTime(), 2.0f);  // the default
  MakeCamera("A", 10, vec3(0, 0, 0), 40.0f);
  VirtualCamera* b = MakeCamera("B", 5, vec3(10, 0, 0), 80.0f);
  Tick();
  b->SetPriority(11);
  // The blend begins at zero on this frame, so the active camera is already B while the picture is
  // still A's.
  Tick();  // the switch frame still shows A
  EXPECT_TRUE(brain->IsBlending());
  EXPECT_EQ(brain->ActiveVirtualCamera(), b);
  EXPECT_NEAR(CameraPosition().x, 0.0f, 1e-4f);

  struct Mark {
    int frames;    // frames after the switch frame
    float eased;   // ease in-out of frames / 120
  };
  int done = 0;
  // The curve is 3t^2 - 2t^3 over 120 frames, 2 s at 60 per second. 30 frames give t = 0.25 and
  // 0.1875 - 0.03125 = 0.15625; 90 frames give t = 0.75 and 0.84375.
  for (Mark m : {Mark{30, 0.15625f}, Mark{60, 0.5f}, Mark{90, 0.84375f}}) {
    // The marks count from the switch frame, so only the difference from the previous mark is run.
    Tick(m.frames - done);
    done = m.frames;
    SCOPED_TRACE(m.frames);
    EXPECT_NEAR(CameraPosition().x, 10.0f * m.eased, 2e-3f);
    // Field of view takes the same eased factor as position: at 60 frames it is 40 + 40 * 0.5 =
    // 60.
    EXPECT_NEAR(camera->FieldOfView(), 40.0f + 40.0f * m.eased, 2e-3f);
    EXPECT_TRUE(brain->IsBlending());
  }
  // This brings the total to 120 frames, where the blend ends and the values are B's own.
  Tick(30);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_NEAR(CameraPosition().x, 10.0f, 1e-5f);
  EXPECT_FLOAT_EQ(camera->FieldOfView(), 80.0f);
}

TEST_F(CameraBrainTest, BlendTimeZeroCuts) {
  brain->SetBlendTime(0.0f);
  MakeCamera("A", 10, vec3(0, 0, 0));
  VirtualCamera* b = MakeCamera("B", 5, vec3(10, 0, 0));
  Tick();
  b->SetPriority(11);
  Tick();
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_NEAR(CameraPosition().x, 10.0f, 1e-5f);
}

TEST_F(CameraBrainTest, SwitchingBackMidBlendStartsFromThePoseReached) {
  VirtualCamera* a = MakeCamera("A", 10, vec3(0, 0, 0));
  VirtualCamera* b = MakeCamera("B", 5, vec3(10, 0, 0));
  Tick();
  b->SetPriority(11);
  // One switch frame plus 60 blended ones give t = 0.5, where the eased value is also 0.5.
  Tick(61);  // half way: x = 5
  const float reached = CameraPosition().x;
  ASSERT_NEAR(reached, 5.0f, 1e-2f);
  a->SetPriority(12);
  // The new blend starts from the pose on screen, x = 5. Starting from B's own position would make
  // the picture jump to 10.
  Tick();  // no jump back to A
  EXPECT_NEAR(CameraPosition().x, reached, 1e-4f);
  EXPECT_EQ(brain->ActiveVirtualCamera(), a);
  Tick(60);
  // Half of the new blend covers half the way from 5 to A at 0, so x is about 2.5.
  EXPECT_NEAR(CameraPosition().x, reached * 0.5f, 1e-2f);
  // 60 + 70 = 130 frames, past the 120 the blend needs.
  Tick(70);
  EXPECT_NEAR(CameraPosition().x, 0.0f, 1e-5f);
}

TEST_F(CameraBrainTest, BlendFollowsAMovingSourceCamera) {
  auto* target = Create("Target");
  VirtualCamera* a = MakeCamera("A", 10, vec3(0, 0, 0));
  a->SetFollow(&target->GetTransform());
  // With no offset, camera A sits exactly on the target.
  a->SetFollowOffset(vec3(0, 0, 0));
  VirtualCamera* b = MakeCamera("B", 5, vec3(10, 0, 0));
  Tick();
  b->SetPriority(11);
  Tick();
  // The source moves after the blend has begun. Had the brain kept A's pose from the switch, the
  // halfway point would be x = 5 instead of 0, well outside the tolerance.
  target->GetTransform().SetPosition(vec3(-10, 0, 0));
  Tick(60);  // half way between the moved source (-10) and B (10)
  EXPECT_NEAR(CameraPosition().x, 0.0f, 0.2f);
}

TEST_F(CameraBrainTest, FollowOffsetAimAndRollPlaceTheCamera) {
  brain->SetBlendTime(0.0f);
  auto* follow = Create("Follow");
  follow->GetTransform().SetPosition(vec3(1, 0, 2));
  auto* look = Create("Look");
  look->GetTransform().SetPosition(vec3(1, 0, 12));
  VirtualCamera* v = MakeCamera("V", 10, vec3(0, 0, 0), 35.0f);
  v->SetFollow(&follow->GetTransform());
  v->SetLookAt(&look->GetTransform());
  // The follow target at (1, 0, 2) plus this offset puts the camera at (1, 5, -3), the same height
  // as the aim point.
  v->SetFollowOffset(vec3(0, 5, -5));
  v->SetTrackedObjectOffset(vec3(0, 5, 0));  // aim point (1, 5, 12): straight ahead, level
  Tick();
  // A reference, so the checks after later frames read the current pose.
  const engine::Transform& t = camera->GetTransform();
  EXPECT_NEAR(glm::distance(t.Position(), vec3(1, 5, -3)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(t.Forward(), vec3(0, 0, 1)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(t.Up(), vec3(0, 1, 0)), 0.0f, 1e-5f);
  EXPECT_FLOAT_EQ(camera->FieldOfView(), 35.0f);

  v->SetDutch(90.0f);
  Tick();
  EXPECT_NEAR(glm::distance(t.Forward(), vec3(0, 0, 1)), 0.0f, 1e-5f);  // roll keeps the aim
  // The absolute value accepts a roll to either side.
  EXPECT_NEAR(std::abs(t.Up().x), 1.0f, 1e-5f);                         // and tilts up sideways

  follow->GetTransform().SetPosition(vec3(3, 0, 2));  // targets are read every frame
  Tick();
  EXPECT_NEAR(glm::distance(t.Position(), vec3(3, 5, -3)), 0.0f, 1e-5f);
}

TEST_F(CameraBrainTest, WithoutTargetsTheVirtualCameraKeepsItsOwnPose) {
  VirtualCamera* v = MakeCamera("V", 10, vec3(7, 8, 9));
  // With neither a follow nor a look-at target, position and direction both come from the virtual
  // camera's own transform.
  v->GetTransform().SetForward(vec3(1, 0, 0));
  Tick();
  EXPECT_NEAR(glm::distance(CameraPosition(), vec3(7, 8, 9)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(camera->GetTransform().Forward(), vec3(1, 0, 0)), 0.0f, 1e-5f);
}

TEST(CameraTest, ProjectionAndViewMapTheAimPointToTheScreenCentre) {
  // This test does not use the fixture, so it makes its own engine before creating objects through
  // the free function.
  engine::Engine e;
  auto* go = engine::CreateGameObject("Cam");
  go->GetTransform().SetPosition(vec3(0, 2, -5));
  auto* cam = go->AddComponent<engine::Camera>();
  // An unrotated camera looks along +Z, so the point is 10 units straight ahead. Dividing x and y
  // by w gives screen coordinates with (0, 0) in the centre.
  const glm::vec4 clip = cam->ProjectionMatrix(0.5625f) * cam->ViewMatrix() * glm::vec4(0, 2, 5, 1);
  EXPECT_NEAR(clip.x / clip.w, 0.0f, 1e-5f);
  EXPECT_NEAR(clip.y / clip.w, 0.0f, 1e-5f);
  // A point straight behind the camera would also divide to the centre; the sign of w tells the
  // two apart.
  EXPECT_GT(clip.w, 0.0f);  // in front of the camera
  const glm::vec4 right = cam->ProjectionMatrix(1.0f) * cam->ViewMatrix() * glm::vec4(1, 2, 5, 1);
  EXPECT_GT(right.x / right.w, 0.0f);  // +X is right on screen
}

}  // namespace

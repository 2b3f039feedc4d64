// Touch reading over the engine's input (device and mouse modes), the touch's world point and
// safe callback calls.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/scripted/ScriptedInputBackend.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiEvent.h"
#include "game/util/VeskUtil.h"
#include "tests/support/EngineFixture.h"

namespace {

using Info = VeskUtil::TouchInfo;

// Drives VeskUtil through the scripted input backend: a test scripts a press, move or release,
// calls Tick, then reads the phase and position. The mouse mode and TouchPosition are static and
// outlive a test, so SetUp resets both; otherwise the point kept by a device test would break the
// zero expected in mouse mode. TearDown returns to device mode for whatever runs next. The
// safe-call test needs no engine and stands outside the fixture.
class VeskUtilTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    VeskUtil::SetMouseMode(false);
    VeskUtil::TouchPosition = glm::vec3(0.0f);
  }
  void TearDown() override {
    VeskUtil::SetMouseMode(false);
    EngineTest::TearDown();
  }
  engine::ScriptedInputBackend& Script() { return engine::Input::Of().Scripted(); }
};

TEST_F(VeskUtilTest, DeviceTouchPhasesAndTheKeptPosition) {
  Tick();
  EXPECT_EQ(VeskUtil::GetTouch(), Info::NONE);
  // Pins the raw number of NONE, which an edit of the enumeration could otherwise change
  // unnoticed.
  EXPECT_EQ(static_cast<int>(VeskUtil::GetTouch()), 99);
  EXPECT_EQ(VeskUtil::GetTouchPosition(), glm::vec3(0.0f));

  Script().TouchDown(0, {120, 340});
  Tick();
  EXPECT_EQ(VeskUtil::GetTouch(), Info::BEGAN);
  EXPECT_EQ(VeskUtil::GetTouchPosition(), glm::vec3(120, 340, 0));

  Script().TouchMove(0, {150, 300});
  Tick();
  EXPECT_EQ(VeskUtil::GetTouch(), Info::MOVED);
  EXPECT_EQ(VeskUtil::GetTouchPosition(), glm::vec3(150, 300, 0));

  Script().TouchUp(0);
  Tick();
  EXPECT_EQ(VeskUtil::GetTouch(), Info::ENDED);
  // With no new input the ended phase lasts one tick. The query then falls back to zero, while the
  // static keeps the last device point.
  Tick();
  EXPECT_EQ(VeskUtil::GetTouch(), Info::NONE);
  EXPECT_EQ(VeskUtil::GetTouchPosition(), glm::vec3(0.0f));
  EXPECT_EQ(VeskUtil::TouchPosition, glm::vec3(150, 300, 0));  // the last touched point stays
}

TEST_F(VeskUtilTest, MouseModeReadsTheLeftButton) {
  VeskUtil::SetMouseMode(true);
  Script().MouseMove({40, 60});
  Tick();
  EXPECT_EQ(VeskUtil::GetTouch(), Info::NONE);
  EXPECT_EQ(VeskUtil::GetTouchPosition(), glm::vec3(0.0f));
  Script().MouseDown(0);
  Tick();
  EXPECT_EQ(VeskUtil::GetTouch(), Info::BEGAN);
  EXPECT_EQ(VeskUtil::GetTouchPosition(), glm::vec3(40, 60, 0));
  // Nothing moved between the ticks: a held button reads as MOVED by itself.
  Tick();
  EXPECT_EQ(VeskUtil::GetTouch(), Info::MOVED);
  Script().MouseUp(0);
  Tick();
  EXPECT_EQ(VeskUtil::GetTouch(), Info::ENDED);
  Tick();
  EXPECT_EQ(VeskUtil::GetTouch(), Info::NONE);
  EXPECT_EQ(VeskUtil::TouchPosition, glm::vec3(0.0f));  // only device reads are kept
}

TEST_F(VeskUtilTest, ScreenPointsMapThroughTheCamera) {
  engine::GameObject* eye = Create("Camera");
  eye->GetTransform().SetPosition({1, 2, 3});
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->SetFieldOfView(90.0f);
  engine::Screen::Of().SetSize(200, 100);
  const glm::vec3 centre = VeskUtil::ScreenToWorldPoint(*camera, {100, 50, 10});
  // The centre pixel lies on the view axis, so depth 10 just adds 10 to z: 3 becomes 13. The
  // unrotated camera therefore looks along +z.
  EXPECT_NEAR(glm::distance(centre, glm::vec3(1, 2, 13)), 0.0f, 1e-4f);
  // Top-right corner at depth 1 with a 90 degree vertical view: up by 1, right by the aspect 2.
  const glm::vec3 corner = VeskUtil::ScreenToWorldPoint(*camera, {200, 100, 1});
  EXPECT_NEAR(glm::distance(corner, glm::vec3(3, 3, 4)), 0.0f, 1e-4f);
  // The touch's world point is taken at depth 0: the eye itself.
  Script().TouchDown(0, {10, 10});
  Tick();
  EXPECT_NEAR(glm::distance(VeskUtil::GetTouchWorldPosition(*camera), glm::vec3(1, 2, 3)), 0.0f, 1e-4f);
}

// An empty std::function throws std::bad_function_call when invoked, so getting past the empty
// calls already proves they were skipped.
TEST(VeskUtilSafeCall, CallsOnlyWhatIsSet) {
  std::string seen;
  VeskUtil::SafeCall(std::function<void()>());
  VeskUtil::SafeCall(std::function<void(int)>(), 1);
  VeskUtil::SafeCall(std::function<void(int, std::string)>(), 1, std::string("x"));
  // The cast gives the null an event pointer's type, which selects the form for events.
  VeskUtil::SafeCall(static_cast<const engine::UiEvent*>(nullptr));
  EXPECT_EQ(seen, "");
  VeskUtil::SafeCall(std::function<void()>([&] { seen += "a"; }));
  VeskUtil::SafeCall(std::function<void(int)>([&](int v) { seen += std::to_string(v); }), 7);
  VeskUtil::SafeCall(std::function<void(int, std::string)>([&](int v, std::string s) { seen += std::to_string(v) + s; }),
                     2, std::string("b"));
  engine::UiEvent event;
  event.AddListener([&] { seen += "e"; });
  VeskUtil::SafeCall(&event);
  // The pieces in call order: "a", then "7", then "2" with "b", then "e".
  EXPECT_EQ(seen, "a72be");
}

}  // namespace

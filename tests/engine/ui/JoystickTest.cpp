// On-screen joystick: the direction model (dead zone, exactly 1 at full travel, size from the
// screen's short side), finger ownership, and every way it returns to rest.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiImage.h"

namespace {

// Screen 540 x 960: short side 540, base radius 0.3 x 540 / 2 = 81 px, travel 81 px, dead zone 0.1.
constexpr glm::vec2 kCenter{200, 300};

// Gives each test a stick on a scaled canvas, with no RectLayout to limit where it takes touches.
// The members are public because the release lambdas in BackAtRest reach them through a
// JoystickTest&, which protected access from the derived test class would not allow.
class JoystickTest : public UiTest {
 public:
  // The base call comes first, since it provides the engine and the script. Some tests also call
  // TearDown() and SetUp() in a loop, which replaces canvas and stick, so pointers kept from an
  // earlier round must not be used.
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas();
    stick = Create("Joystick", &canvas->GetTransform())->AddComponent<engine::Joystick>();
  }
  engine::Engine& Running() { return *engine; }
  engine::Canvas* canvas = nullptr;
  engine::Joystick* stick = nullptr;
};

// The direction is the offset divided by the 81 px travel, cut to length 1 beyond it and to zero
// inside the dead zone. Values past the dead zone are not stretched to start from 0: 8.2 px gives
// 0.101 and 40.5 px gives 0.5.
TEST_F(JoystickTest, DirectionForOffsets) {
  struct Case {
    glm::vec2 offset;
    glm::vec2 expected;
  };
  // The offset (81, 81) is about 114.6 px long, past full travel, so it is cut to a unit vector
  // with both parts at sqrt(0.5).
  const float d = std::sqrt(0.5f);
  const Case cases[] = {
      {{0, 0}, {0, 0}},
      {{5, 5}, {0, 0}},          // 7.1 px < 8.1 px dead zone
      {{8.2f, 0}, {8.2f / 81, 0}},
      {{40.5f, 0}, {0.5f, 0}},
      {{81, 0}, {1, 0}},         // full travel: exactly 1
      {{200, 0}, {1, 0}},        // beyond: still exactly 1
      {{0, -81}, {0, -1}},
      {{0, -500}, {0, -1}},
      {{81, 81}, {d, d}},
      {{-30, 40}, {-30.0f / 81, 40.0f / 81}},
  };
  for (const auto& c : cases) {
    // The finger is never lifted in this test, so without a fresh setup it would still hold the
    // stick in the next case.
    TearDown();
    SetUp();
    // Press and move go in separate frames: the press fixes the base centre, and the move is then
    // measured from it.
    script->TouchDown(1, kCenter);
    Tick();
    script->TouchMove(1, kCenter + c.offset);
    Tick();
    ASSERT_TRUE(stick->IsHeld());
    EXPECT_NEAR(stick->Direction().x, c.expected.x, 1e-6f) << c.offset.x << "," << c.offset.y;
    EXPECT_NEAR(stick->Direction().y, c.expected.y, 1e-6f) << c.offset.x << "," << c.offset.y;
    // The tolerance above would let 0.9999995 pass; full travel has to give exactly 1.
    if (std::fabs(c.expected.x) == 1.0f) {
      EXPECT_EQ(std::fabs(stick->Direction().x), 1.0f);
    }
    if (std::fabs(c.expected.y) == 1.0f) {
      EXPECT_EQ(std::fabs(stick->Direction().y), 1.0f);
    }
    EXPECT_EQ(stick->BaseCenter(), kCenter);
  }
}

// The radius is 0.15 of the short side, so turning the screen leaves it at 81, while 1080 x 1920
// doubles it to 162 and the same 81 px drag yields only 0.5. One stick serves all cases, hence the
// lift at the end of each round.
TEST_F(JoystickTest, SizeFollowsShortSide) {
  struct Case {
    int w, h;
    float radius;
  };
  const Case cases[] = {{540, 960, 81}, {960, 540, 81}, {1080, 1920, 162}};
  for (const auto& c : cases) {
    engine::Screen::Of().SetSize(c.w, c.h);
    Tick();
    EXPECT_FLOAT_EQ(stick->BaseRadius(), c.radius);
    script->TouchDown(1, kCenter);
    Tick();
    script->TouchMove(1, kCenter + glm::vec2(81, 0));
    Tick();
    EXPECT_FLOAT_EQ(stick->Direction().x, 81.0f / c.radius) << c.w << "x" << c.h;
    script->TouchUp(1);
    Tick(2);
  }
}

TEST_F(JoystickTest, FirstFingerOwnsIt) {
  script->TouchDown(1, kCenter);
  Tick();
  // The owner's move and the second finger's press arrive in the same frame; neither that press
  // nor its later move may shift the base or the direction.
  script->TouchMove(1, kCenter + glm::vec2(81, 0));
  script->TouchDown(2, {400, 700});
  Tick();
  script->TouchMove(2, {300, 500});
  Tick();
  EXPECT_EQ(stick->FingerId(), 1);
  EXPECT_EQ(stick->Direction(), glm::vec2(1, 0));
  EXPECT_EQ(stick->BaseCenter(), kCenter);
  script->TouchUp(2);
  Tick(2);
  EXPECT_TRUE(stick->IsHeld());
  // Finger 1 has sent nothing new since reaching the rim, yet its direction holds.
  EXPECT_EQ(stick->Direction(), glm::vec2(1, 0));
  // After the owner lifts, a finger still down does not take over; a new one does.
  script->TouchDown(3, {100, 100});
  Tick();
  script->TouchUp(1);
  Tick();
  EXPECT_FALSE(stick->IsHeld());
  script->TouchDown(4, {50, 60});
  Tick();
  // Finger 3 is still down from before the release. Only a press made while the stick is free
  // takes it, and the base jumps to that press.
  EXPECT_EQ(stick->FingerId(), 4);
  EXPECT_EQ(stick->BaseCenter(), glm::vec2(50, 60));
}

TEST_F(JoystickTest, BackAtRest) {
  struct Case {
    const char* what;
    std::function<void(JoystickTest&)> release;
  };
  const Case cases[] = {
      {"touch end", [](JoystickTest& t) { t.script->TouchUp(1); }},
      {"touch cancel", [](JoystickTest& t) { t.script->TouchCancel(1); }},
      {"focus loss", [](JoystickTest& t) { t.script->LoseFocus(); }},
      {"resize", [](JoystickTest&) { engine::Screen::Of().SetSize(960, 540); }},
      {"safe area change", [](JoystickTest&) { engine::Screen::Of().SetSafeArea({0, 0, 540, 900}); }},
      {"pause", [](JoystickTest& t) {
         // Paused and resumed before the next frame, so the engine runs normally again by the time
         // of the Tick(); the finger must be dropped all the same. The disabled case works the
         // same way.
         t.Running().SetPaused(true);
         t.Running().SetPaused(false);
       }},
      {"disabled", [](JoystickTest& t) {
         t.stick->SetEnabled(false);
         t.stick->SetEnabled(true);
       }},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    script->TouchDown(1, kCenter);
    Tick();
    script->TouchMove(1, kCenter + glm::vec2(0, 60));
    Tick();
    // Guards against an empty pass: 60 of 81 px is about 0.74, so the zero checked after the
    // release is a real change.
    ASSERT_NE(stick->Direction(), glm::vec2(0)) << c.what;
    c.release(*this);
    Tick();
    EXPECT_FALSE(stick->IsHeld()) << c.what;
    EXPECT_EQ(stick->Direction(), glm::vec2(0)) << c.what;
    // The old finger moving on does not bring it back.
    script->TouchMove(1, kCenter + glm::vec2(0, 80));
    Tick();
    // In cases such as the pause the finger was never lifted, so this shows that its moves alone
    // cannot take the stick again.
    EXPECT_EQ(stick->Direction(), glm::vec2(0)) << c.what;
  }
}

TEST_F(JoystickTest, MouseDragSteersIt) {
  // The pointer is placed before the button goes down, so the drag starts at kCenter. The mouse
  // then follows the same path as a touch, under its own finger id.
  script->MouseMove(kCenter);
  script->MouseDown(0);
  Tick();
  script->MouseMove(kCenter + glm::vec2(-81, 0));
  Tick();
  EXPECT_EQ(stick->FingerId(), engine::kMouseFingerId);
  EXPECT_EQ(stick->Direction(), glm::vec2(-1, 0));
  script->MouseUp(0);
  Tick();
  EXPECT_FALSE(stick->IsHeld());
}

TEST_F(JoystickTest, TouchesOnButtonsOrOutsideItsAreaAreNotTaken) {
  auto* rect = MakeRect("Button", *canvas, {0, 0}, {100, 100});  // centre of the 640 x 1136 canvas
  rect->GetGameObject().AddComponent<engine::UiImage>();
  rect->GetGameObject().AddComponent<engine::Button>();
  const glm::vec2 onButton = rect->ScreenRect().Center();
  script->TouchDown(1, onButton);
  Tick();
  EXPECT_FALSE(stick->IsHeld());
  script->TouchUp(1);
  Tick(2);

  // Limit the stick to the lower half of the screen.
  auto* area = stick->GetGameObject().AddComponent<engine::RectLayout>();
  // Anchors from (0, 0) to (1, 0.5) with no size delta span y 0 to 480 of the 960 px screen, so
  // the press at y 700 is refused and the one at 200 taken, though finger 2 is still down.
  area->SetAnchorMin({0, 0});
  area->SetAnchorMax({1, 0.5f});
  area->SetSizeDelta({0, 0});
  script->TouchDown(2, {270, 700});
  Tick();
  EXPECT_FALSE(stick->IsHeld());
  script->TouchDown(3, {270, 200});
  Tick();
  EXPECT_EQ(stick->FingerId(), 3);
}

// The handle is held at the travel distance: 300 px up is drawn at 81 px, which is (200, 381).
TEST_F(JoystickTest, HandleStaysOnTheRim) {
  script->TouchDown(1, kCenter);
  Tick();
  script->TouchMove(1, kCenter + glm::vec2(0, 300));
  Tick();
  EXPECT_NEAR(stick->HandlePosition().x, kCenter.x, 1e-4f);
  EXPECT_NEAR(stick->HandlePosition().y, kCenter.y + 81, 1e-4f);
}

}  // namespace

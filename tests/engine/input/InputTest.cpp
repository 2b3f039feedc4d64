// Input service over the scripted backend: axes from settings, key edges, touch phases, the mouse
// as a pointer, and focus loss releasing everything.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Input.h"
#include "engine/input/scripted/ScriptedInputBackend.h"
#include "tests/support/EngineFixture.h"

using engine::GamepadAxis;
using engine::Key;
using engine::TouchPhase;

namespace {

// Drives the input service from a script and checks what game code would read back. The fixture
// resets the axis settings to the defaults and keeps two pointers: `script` takes raw device
// events, `input` gives the results. An event put on `script` shows up in `input` after the next
// Tick, so the tests queue, tick, then assert. Edges and touch phases belong to single frames,
// which makes the number of ticks between two assertions part of what is tested.
class InputTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    input = &engine->Of<engine::Input>();
    // Replaces whatever settings the service loaded by itself, so the axis checks rest on the
    // defaults alone.
    input->SetSettings(engine::InputSettings::Defaults());
    script = &input->Scripted();
  }
  engine::Input* input = nullptr;
  engine::ScriptedInputBackend* script = nullptr;
};

// SetSettings is not called here, so both axes can only come from what the new engine's service
// loaded by itself. The fixture's own `input` would prove nothing, as SetUp has replaced its
// settings.
TEST_F(InputTest, ServiceReadsShippedSettingsOnCreation) {
  engine::Engine other;
  auto& fresh = other.Of<engine::Input>();
  EXPECT_TRUE(fresh.HasAxis("HorizontalStick"));
  EXPECT_TRUE(fresh.HasAxis("VerticalStick"));
}

TEST_F(InputTest, AxesFromKeysAndGamepad) {
  struct Case {
    std::vector<Key> keys;
    float stickX, stickY;  // device convention: y down-positive
    float horizontal, vertical;
  };
  // In the row with both devices, Left gives -1 and the stick 0.6; the answer is -1, not the sum
  // -0.4.
  const Case cases[] = {
      {{}, 0.0f, 0.0f, 0.0f, 0.0f},
      {{Key::Right}, 0.0f, 0.0f, 1.0f, 0.0f},
      {{Key::A}, 0.0f, 0.0f, -1.0f, 0.0f},
      {{Key::W}, 0.0f, 0.0f, 0.0f, 1.0f},
      {{Key::Down}, 0.0f, 0.0f, 0.0f, -1.0f},
      {{Key::Left, Key::Right}, 0.0f, 0.0f, 0.0f, 0.0f},      // opposite keys cancel
      {{}, 0.5f, -0.75f, 0.5f, 0.75f},                       // stick up reads as positive vertical
      {{}, 0.1f, 0.18f, 0.0f, 0.0f},                         // inside the dead zone
      {{Key::Left}, 0.6f, 0.0f, -1.0f, 0.0f},                // the larger magnitude wins
      {{}, 1.4f, 0.0f, 1.0f, 0.0f},                          // clamped
  };
  for (const auto& c : cases) {
    // A new engine per row keeps the keys pressed for one row from being held in the next.
    engine::Engine e;
    auto& in = e.Of<engine::Input>();
    in.SetSettings(engine::InputSettings::Defaults());
    auto& s = in.Scripted();
    for (Key k : c.keys) s.PressKey(k);
    s.SetGamepadAxis(GamepadAxis::LeftStickX, c.stickX);
    s.SetGamepadAxis(GamepadAxis::LeftStickY, c.stickY);
    e.Tick(1.0f / 60);
    EXPECT_FLOAT_EQ(in.GetAxis("HorizontalStick"), c.horizontal) << c.stickX;
    EXPECT_FLOAT_EQ(in.GetAxis("VerticalStick"), c.vertical) << c.stickY;
  }
}

TEST_F(InputTest, UnknownAxisIsZeroAndOverrideWins) {
  script->PressKey(Key::Right);
  // The override stays in force until ClearAxis. After that the axis is worked out from the
  // devices again, and with only Right held the vertical one falls to 0.
  script->SetAxis("VerticalStick", -0.25f);
  Tick();
  EXPECT_EQ(input->GetAxis("NoSuchAxis"), 0.0f);
  EXPECT_FLOAT_EQ(input->GetAxis("HorizontalStick"), 1.0f);
  EXPECT_FLOAT_EQ(input->GetAxis("VerticalStick"), -0.25f);
  script->ClearAxis("VerticalStick");
  Tick();
  EXPECT_EQ(input->GetAxis("VerticalStick"), 0.0f);
}

TEST_F(InputTest, KeyDownOnlyInItsFrame) {
  script->PressKey(Key::B);
  Tick();
  EXPECT_TRUE(input->GetKeyDown(Key::B));
  EXPECT_TRUE(input->GetKey(Key::B));
  Tick();
  EXPECT_FALSE(input->GetKeyDown(Key::B));
  EXPECT_TRUE(input->GetKey(Key::B));
  script->ReleaseKey(Key::B);
  Tick();
  EXPECT_TRUE(input->GetKeyUp(Key::B));
  EXPECT_FALSE(input->GetKey(Key::B));
}

// The key is up again by the end of the frame, so the held state alone would miss the press; both
// edges are reported together.
TEST_F(InputTest, PressAndReleaseInOneFrameStillCountsAsDown) {
  script->PressKey(Key::B);
  script->ReleaseKey(Key::B);
  Tick();
  EXPECT_TRUE(input->GetKeyDown(Key::B));
  EXPECT_TRUE(input->GetKeyUp(Key::B));
  EXPECT_FALSE(input->GetKey(Key::B));
}

TEST_F(InputTest, KeyDownIsSeenByFixedStepsOfItsFrame) {
  // The input phase runs before the fixed steps, so a fixed step of the same frame sees the press.
  struct Probe : engine::Component {
    int seen = 0;
    void FixedUpdate() override { seen += engine::Input::Of().GetKeyDown(Key::B) ? 1 : 0; }
  };
  auto* probe = Create("probe")->AddComponent<Probe>();
  Tick();
  script->PressKey(Key::B);
  // A count of 1 means that exactly one fixed step saw the edge in this frame of 0.02 s.
  Tick(1, 0.02f);
  EXPECT_EQ(probe->seen, 1);
}

TEST_F(InputTest, TouchPhasesAcrossFrames) {
  script->TouchDown(7, {10, 20});
  Tick();
  ASSERT_EQ(input->TouchCount(), 1);
  EXPECT_EQ(input->GetTouch(0).fingerId, 7);
  EXPECT_EQ(input->GetTouch(0).phase, TouchPhase::Began);
  Tick();
  EXPECT_EQ(input->GetTouch(0).phase, TouchPhase::Stationary);
  script->TouchMove(7, {15, 22});
  Tick();
  EXPECT_EQ(input->GetTouch(0).phase, TouchPhase::Moved);
  // Movement since the previous frame: (15, 22) - (10, 20) = (5, 2).
  EXPECT_EQ(input->GetTouch(0).deltaPosition, glm::vec2(5, 2));
  script->TouchUp(7);
  // A lifted touch stays listed for one more frame, as Ended at its last position.
  Tick();
  EXPECT_EQ(input->GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(input->GetTouch(0).position, glm::vec2(15, 22));
  Tick();
  EXPECT_EQ(input->TouchCount(), 0);
}

// A touch shows one phase per frame, so the lift waits for the second frame, where a key would
// report both edges at once.
TEST_F(InputTest, TapWithinOneFrameReportsBeganThenEnded) {
  script->TouchDown(1, {5, 5});
  script->TouchUp(1);
  Tick();
  ASSERT_EQ(input->TouchCount(), 1);
  EXPECT_EQ(input->GetTouch(0).phase, TouchPhase::Began);
  Tick();
  ASSERT_EQ(input->TouchCount(), 1);
  EXPECT_EQ(input->GetTouch(0).phase, TouchPhase::Ended);
  Tick();
  EXPECT_EQ(input->TouchCount(), 0);
}

TEST_F(InputTest, FocusLossReleasesKeysTouchesAndMouse) {
  script->PressKey(Key::Left);
  script->TouchDown(3, {1, 1});
  script->MouseMove({4, 4});
  script->MouseDown(0);
  // The second tick puts the press edges behind, so key, finger and button are plainly held when
  // focus goes.
  Tick(2);
  script->LoseFocus();
  Tick();
  EXPECT_TRUE(input->FocusLost());
  EXPECT_FALSE(input->GetKey(Key::Left));
  EXPECT_TRUE(input->GetKeyUp(Key::Left));
  EXPECT_EQ(input->GetAxis("HorizontalStick"), 0.0f);
  ASSERT_EQ(input->TouchCount(), 1);
  EXPECT_EQ(input->GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_FALSE(input->GetMouseButton(0));
  Tick();
  EXPECT_FALSE(input->FocusLost());
  EXPECT_EQ(input->TouchCount(), 0);
}

TEST_F(InputTest, MouseLeftButtonIsAPointer) {
  script->MouseMove({100, 200});
  script->MouseDown(0);
  Tick();
  ASSERT_EQ(input->Pointers().size(), 1u);
  EXPECT_EQ(input->Pointers()[0].fingerId, engine::kMouseFingerId);
  EXPECT_EQ(input->Pointers()[0].phase, TouchPhase::Began);
  EXPECT_TRUE(input->GetMouseButtonDown(0));
  script->MouseMove({110, 200});
  Tick();
  EXPECT_EQ(input->Pointers()[0].phase, TouchPhase::Moved);
  EXPECT_EQ(input->Pointers()[0].deltaPosition, glm::vec2(10, 0));
  script->MouseUp(0);
  Tick();
  EXPECT_EQ(input->Pointers()[0].phase, TouchPhase::Ended);
  Tick();
  EXPECT_TRUE(input->Pointers().empty());
  EXPECT_EQ(input->TouchCount(), 0);  // the mouse is not a touch
}

TEST_F(InputTest, ScheduledActionsRunOnTheirFrame) {
  // The count starts at 0 with the first Tick, so frame 2 is the third one. The press made by the
  // action is already an edge in that same frame.
  script->At(2, [](engine::ScriptedInputBackend& s) { s.PressKey(Key::Space); });
  Tick();
  EXPECT_FALSE(input->GetKey(Key::Space));
  Tick();
  EXPECT_FALSE(input->GetKey(Key::Space));
  Tick();
  EXPECT_TRUE(input->GetKeyDown(Key::Space));
}

}  // namespace

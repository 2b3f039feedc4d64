// Input sources and the manager's lookup: normalisation of stick directions, controller axes,
// which source each settings list gives a player, and (0, 0) for players without one.
#include "game/input/CRInputManager.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/scripted/ScriptedInputBackend.h"
#include "game/input/ControllerInput.h"
#include "game/input/JoystickInput.h"
#include "game/input/SimulatorInput.h"
#include "tests/game/input/InputFixture.h"

namespace input_test {
namespace {

// Compares component by component with a tolerance of 1e-4, so a case may give a rounded value:
// 1/√2 is about 0.70711, and 0.7071 still passes. A failure is reported at these lines, not at the
// caller's, which is why the looping tests add a SCOPED_TRACE naming the raw input.
void ExpectVec(glm::vec2 expected, glm::vec2 actual) {
  EXPECT_NEAR(expected.x, actual.x, 1e-4f);
  EXPECT_NEAR(expected.y, actual.y, 1e-4f);
}

// The cases close in on the dead length from both sides: 0.000005 counts as rest and gives zero,
// while -0.02 already gives a full -1. Above it the vector is divided by its length, as (0.3, 0.4)
// with length 0.5 becomes (0.6, 0.8).
TEST(NormalizeInputTest, KeepsOnlyTheDirection) {
  const struct {
    glm::vec2 raw, expected;
  } cases[] = {
      {{0.3f, 0.4f}, {0.6f, 0.8f}},     {{0.0f, 0.000005f}, {0.0f, 0.0f}}, {{-1.0f, 0.0f}, {-1.0f, 0.0f}},
      {{1.0f, 1.0f}, {0.7071f, 0.7071f}}, {{0.0f, 0.0f}, {0.0f, 0.0f}},    {{0.0f, -0.02f}, {0.0f, -1.0f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.raw.x << ", " << c.raw.y);
    ExpectVec(c.expected, NormalizeInput(c.raw));
  }
}

using SourcesTest = InputTest;

TEST_F(SourcesTest, JoystickSourceWithoutOrAfterItsJoystickGivesZero) {
  JoystickInput none(nullptr);
  ExpectVec({0, 0}, none.GetInput());

  engine::GameObject* stick = Create("Stick");
  JoystickInput input(stick->AddComponent<engine::Joystick>());
  ExpectVec({0, 0}, input.GetInput());  // at rest
  // The source outlives the joystick it was given, so the read after the Tick must notice that the
  // component is gone and answer zero.
  engine::Destroy(stick);
  Tick();
  ExpectVec({0, 0}, input.GetInput());
}

TEST_F(SourcesTest, ControllerReadsTheTwoNamedAxes) {
  const struct {
    float x, y;
    glm::vec2 expected;
  } cases[] = {{0, 0, {0, 0}}, {1, 1, {0.7071f, 0.7071f}}, {0, -0.5f, {0, -1}}, {-0.2f, 0, {-1, 0}}};
  ControllerInput controller;
  auto& scripted = engine::Input::Of().Scripted();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    // Both axes are written in every case, so none depends on what the previous one left behind.
    scripted.SetAxis("HorizontalStick", c.x);
    scripted.SetAxis("VerticalStick", c.y);
    Tick();
    ExpectVec(c.expected, controller.GetInput());
  }
}

TEST_F(SourcesTest, SettingsDecideEachPlayersSource) {
  // The first entry for a player decides: swapping the two Player1 lines would make p1 a
  // JoystickInput and fail the cast below. An empty file name matters to the Simulator entry only.
  CRInputManager* manager = MakeManager({
      {PlayerType::Player1, InputType::Controller, ""},
      {PlayerType::Player1, InputType::Joystick, ""},  // a second entry for the same player is ignored
      {PlayerType::Player2, InputType::Joystick, ""},
      {PlayerType::NPC, InputType::Simulator, ""},  // no file name: no source
      {PlayerType::None, InputType::Simulator, "Stage1_Player1_12180825"},
  });
  auto p1 = manager->Create(PlayerType::Player1);
  auto p2 = manager->Create(PlayerType::Player2);
  auto npc = manager->Create(PlayerType::NPC);
  auto none = manager->Create(PlayerType::None);
  ASSERT_NE(p1, nullptr);
  ASSERT_NE(p2, nullptr);
  ASSERT_NE(none, nullptr);
  // dynamic_cast gives null for any other class, so these checks prove which kind of source was
  // built.
  EXPECT_NE(dynamic_cast<ControllerInput*>(p1.get()), nullptr);
  EXPECT_NE(dynamic_cast<JoystickInput*>(p2.get()), nullptr);
  EXPECT_NE(dynamic_cast<SimulatorInput*>(none.get()), nullptr);
  EXPECT_EQ(npc, nullptr);
  // A Create that yields nothing must not leave an entry behind for the lookup either.
  EXPECT_EQ(manager->FindInput(PlayerType::NPC), nullptr);
  EXPECT_EQ(manager->FindInput(PlayerType::Player1), p1.get());
  EXPECT_EQ(manager->Create(PlayerType::Player1), p1);  // registered once, handed out again
}

TEST_F(SourcesTest, GetInputAnswersPerPlayerAndZeroWithoutSource) {
  CRInputManager* manager = MakeManager({{PlayerType::Player1, InputType::Controller, ""},
                                         {PlayerType::Player2, InputType::Joystick, ""}});
  manager->Create(PlayerType::Player1);
  manager->Create(PlayerType::Player2);
  auto& scripted = engine::Input::Of().Scripted();
  // Half a deflection is scripted, yet (1, 0) is expected below, because the controller source
  // normalises what it reads.
  scripted.SetAxis("HorizontalStick", 0.5f);
  scripted.SetAxis("VerticalStick", 0.0f);
  Tick();
  ExpectVec({1, 0}, manager->GetInput(PlayerType::Player1));
  ExpectVec({0, 0}, manager->GetInput(PlayerType::Player2));  // joystick not set: at rest
  ExpectVec({0, 0}, manager->GetInput(PlayerType::NPC));      // never created
  ExpectVec({0, 0}, manager->GetInput(PlayerType::None));
}

TEST_F(SourcesTest, ProcessWideOverrideDecidesForManagersCreatedAfterIt) {
  // The override is static and would outlast this test; the fixture's TearDown clears it with
  // nullopt.
  CRInputManager::SetSettingOverride(InputSettingData{PlayerType::Player1, InputType::Simulator, "Replay"});
  // As a scene builds it: the settings are read first, then the manager wakes.
  engine::GameObject* object = World().CreateSuspended("Input2");
  CRInputManager* fromScene = object->AddComponent<CRInputManager>();
  fromScene->SetSettings({{PlayerType::Player1, InputType::Joystick, ""}});
  World().Wake(*object);
  auto source = fromScene->Create(PlayerType::Player1);
  auto* simulator = dynamic_cast<SimulatorInput*>(source.get());
  // The override beats the Joystick entry in the list. No recording called "Replay" is written
  // here, so Create must succeed without one.
  ASSERT_NE(simulator, nullptr);
  EXPECT_EQ(simulator->FileName(), "Replay");
}

TEST_F(SourcesTest, ManagerIsSceneBoundByDefault) {
  CRInputManager* manager = MakeManager({});
  // MakeManager sets only the settings and the recording name, so the flag still has the manager's
  // own initial value.
  EXPECT_FALSE(manager->IsDontDestroy);
}

}  // namespace
}  // namespace input_test

// The authored scenes pose their characters: loaded as the game loads them, the player of the
// in-game scene swings its legs and reaches its arms onto the ball once it runs with the stick held
// forward, and the goal scene's character, rolling on its ball, balances with its arms out.
#include <gtest/gtest.h>

#include <string>

#include "app/Bootstrap.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/scripted/ScriptedInputBackend.h"
#include "engine/math/Euler.h"
#include "engine/ui/Screen.h"
#include "game/core/CharaPoseAnimator.h"
#include "tests/support/TempDir.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class ScenePoseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Screen::Of(engine).SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    app::StartSettings settings;
    settings.assetsDir = SNOWROLL_ASSETS_DIR;
    settings.dataDir = temp.Str();
    ASSERT_TRUE(app::PrepareEngine(engine, settings));
  }
  void Load(const char* scene) {
    const engine::Status s = app::StartScene(engine, scene);
    ASSERT_TRUE(s) << s.ErrorMessage();
    engine.Tick(kFrame);
    pose = engine.GetWorld().FindFirstObjectByType<CharaPoseAnimator>();
    ASSERT_NE(pose, nullptr) << scene << " has no posed character";
    ASSERT_NE(pose->Anim(), nullptr);
  }
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) engine.Tick(kFrame);
  }
  // A finger on the on-screen stick, pushed up the screen (forward).
  void HoldStickForward() {
    auto& finger = engine::Input::Of().Scripted();
    const glm::vec2 anchor(engine::Screen::Of(engine).Size().x * 0.5f, engine::Screen::Of(engine).Size().y * 0.25f);
    finger.TouchDown(1, anchor);
    engine.Tick(kFrame);
    finger.TouchMove(1, anchor + glm::vec2(0, 150));
  }
  engine::Transform* Part(const char* path) {
    engine::Transform* t = pose->GetGameObject().GetTransform().Find(path);
    EXPECT_NE(t, nullptr) << path;
    return t;
  }
  // World direction of a limb hanging from its pivot, relative to the character's facing.
  glm::vec3 LimbDirection(engine::Transform* limb) {
    const glm::quat facing = pose->GetGameObject().GetTransform().Rotation();
    return glm::inverse(facing) * (limb->Rotation() * glm::vec3(0, -1, 0));
  }

  testing_support::TempDir temp;
  engine::Engine engine;
  CharaPoseAnimator* pose = nullptr;
};

TEST_F(ScenePoseTest, InGamePlayerRunsWithItsArmsOnTheBall) {
  Load("Ingame");
  engine::Transform* legL = Part("Body/LegL");
  engine::Transform* armL = Part("Body/ArmL");
  ASSERT_TRUE(legL && armL);

  HoldStickForward();
  Run(1.0);  // these 1.5 s stay on the first field, short of its bridge
  ASSERT_EQ(pose->Anim()->CurrentState(0), "Run");

  float lowest = 1, highest = -1;
  for (int i = 0; i < 30; ++i) {
    engine.Tick(kFrame);
    const float z = LimbDirection(legL).z;
    lowest = std::min(lowest, z);
    highest = std::max(highest, z);
    EXPECT_GT(LimbDirection(armL).z, 0.8f) << "arms on the ball, frame " << i;
  }
  EXPECT_GT(highest, 0.3f) << "the left leg steps forward";
  EXPECT_LT(lowest, -0.3f) << "and back";
}

TEST_F(ScenePoseTest, GoalCharacterBalancesOnItsBall) {
  Load("Goal");
  HoldStickForward();
  Run(1.0);
  ASSERT_EQ(pose->Anim()->CurrentState(0), "Circus");
  EXPECT_LT(LimbDirection(Part("Body/ArmL")).x, -0.8f);
  EXPECT_GT(LimbDirection(Part("Body/ArmR")).x, 0.8f);
}

}  // namespace

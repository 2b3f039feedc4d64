// Vibration: the vibrator is made and initialised once on first use, requests reach the selected
// vibrator as the right plug-in call, and destroying the manager releases it (only if it was made).
#include "game/framework/VeskVibrateManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/sdk/Sdk.h"
#include "engine/sdk/SimulatedHapticsPlugin.h"
#include "game/framework/EmptyVibrator.h"
#include "game/framework/VibratorFactory.h"
#include "tests/support/EngineFixture.h"

namespace {

using Names = std::vector<std::string>;

// Puts a simulated haptics plug-in in place that records its calls, so each test can compare the
// whole sequence by name. The choice of vibrator is made through VibratorFactory before the
// manager's first request.
class VeskVibrateManagerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    haptics = std::make_shared<engine::SimulatedHapticsPlugin>();
    engine::Sdk::InstallHaptics(haptics);
  }
  void TearDown() override {
    // The selection outlives a test. Without this step the default test, which selects nothing,
    // could run with the haptics vibrator of an earlier one.
    VibratorFactory::Select(VibratorKind::Empty);
    EngineTest::TearDown();
    engine::Sdk::ResetToSimulators();
  }
  std::shared_ptr<engine::SimulatedHapticsPlugin> haptics;
};

TEST_F(VeskVibrateManagerTest, RequestsReachTheHapticsVibratorAsTheirPluginCalls) {
  VibratorFactory::Select(VibratorKind::Haptics);
  auto* manager = Create("Vibrate")->AddComponent<VeskVibrateManager>();
  // Creating the component makes no vibrator yet; the first Vibrate call does.
  EXPECT_FALSE(manager->HasVibrator());
  manager->Vibrate(VibrateType::Heavy);
  manager->Vibrate(VibrateType::Medium);
  manager->Vibrate(VibrateType::Selection);
  manager->Vibrate(static_cast<VibrateType>(7));  // any other kind: the selection tick
  // Four requests but a single PrepareGenerators at the front: the vibrator is kept between calls.
  EXPECT_EQ(haptics->Calls().Names(),
            (Names{"PrepareGenerators", "ImpactHeavy", "ImpactMedium", "SelectionChanged", "SelectionChanged"}));
  engine::Destroy(&manager->GetGameObject());
  // The destruction is carried out by the end of this frame, and the release comes with it.
  Tick();
  EXPECT_EQ(haptics->Calls().Names().back(), "ReleaseGenerators");
  EXPECT_FALSE(haptics->IsPrepared());
}

TEST_F(VeskVibrateManagerTest, DestroyWithoutUseReleasesNothing) {
  VibratorFactory::Select(VibratorKind::Haptics);
  auto* manager = Create("Vibrate")->AddComponent<VeskVibrateManager>();
  engine::Destroy(&manager->GetGameObject());
  Tick();
  // An empty list rules out both a release and a vibrator made just to be released.
  EXPECT_TRUE(haptics->Calls().Names().empty());
}

TEST_F(VeskVibrateManagerTest, DefaultBuildVibratesNothing) {
  auto* manager = Create("Vibrate")->AddComponent<VeskVibrateManager>();
  for (VibrateType t : {VibrateType::Heavy, VibrateType::Medium, VibrateType::Selection}) manager->Vibrate(t);
  // A vibrator does exist here, but one that makes no plug-in calls, so destroying the manager
  // leaves the list empty too.
  EXPECT_NE(dynamic_cast<EmptyVibrator*>(&manager->Vibrator()), nullptr);
  engine::Destroy(&manager->GetGameObject());
  Tick();
  EXPECT_TRUE(haptics->Calls().Names().empty());
}

}  // namespace

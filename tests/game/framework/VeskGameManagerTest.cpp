// Game manager: the start sequence (attribution connect, one frame later 60 fps and the engine log
// off), one connect per resume, the stage number preference under "Ingame" with default 1, laps.
#include "game/framework/VeskGameManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Time.h"
#include "engine/platform/DataPath.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/sdk/Sdk.h"
#include "engine/sdk/SimulatedAttributionSdk.h"
#include "game/framework/GlobalPlayerPrefKey.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

// Runs VeskGameManager frame by frame and watches its effects on process-wide state: the
// attribution SDK, the target frame rate, the log switch and the stored stage number. SetUp swaps
// in a simulated SDK that counts connects, a temporary data directory and a log sink that counts
// lines. The tests then create the manager, tick or pause the engine, and compare those counters.
// Because this state outlives a single test, TearDown puts the log and the SDKs back.
class VeskGameManagerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::DataPath::Of().Set(temp.Str());
    attribution = std::make_shared<engine::SimulatedAttributionSdk>();
    engine::Sdk::InstallAttribution(attribution);
    engine::Log::SetEnabled(true);
    lines = 0;
    // The sink captures this fixture, so it has to be removed before the fixture is destroyed.
    engine::Log::SetSink([this](engine::LogLevel, std::string_view) { ++lines; });
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::Log::SetSink({});
    // The manager under test switches the log off for the whole process; without this line, later
    // tests would run with it off.
    engine::Log::SetEnabled(true);
    engine::Sdk::ResetToSimulators();
  }

  testing_support::TempDir temp;
  std::shared_ptr<engine::SimulatedAttributionSdk> attribution;
  int lines = 0;
};

TEST_F(VeskGameManagerTest, StartConnectsThenOneFrameLaterSetsSixtyFpsAndSwitchesTheLogOff) {
  auto* manager = Create("GameManager")->AddComponent<VeskGameManager>();
  EXPECT_EQ(manager->Timer(), nullptr);
  const int fpsBefore = engine::Time::TargetFrameRate();
  // If the rate were 60 already, the check after the second frame could not tell whether the
  // manager had set it.
  ASSERT_NE(fpsBefore, 60);
  Tick();  // first frame: start step
  EXPECT_EQ(attribution->TotalConnectCount(), 1);
  EXPECT_EQ(attribution->Calls().Names(), (std::vector<std::string>{"GetInstance", "Connect"}));
  EXPECT_NE(manager->Timer(), nullptr);
  EXPECT_EQ(engine::Time::TargetFrameRate(), fpsBefore);
  EXPECT_TRUE(engine::Log::IsEnabled());
  engine::Log::Info("first frame");
  EXPECT_EQ(lines, 1);
  Tick();
  EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
  EXPECT_FALSE(engine::Log::IsEnabled());
  engine::Log::Info("second frame");
  // The count stays at 1 because the disabled log no longer passes lines to the sink.
  EXPECT_EQ(lines, 1);
  Tick(5);
  EXPECT_EQ(attribution->TotalConnectCount(), 1);
}

TEST_F(VeskGameManagerTest, EveryResumeConnectsOnceAndPausingAloneCallsNothing) {
  Create("GameManager")->AddComponent<VeskGameManager>();
  Tick(2);
  ASSERT_EQ(attribution->TotalConnectCount(), 1);
  engine->SetPaused(true);
  EXPECT_EQ(attribution->TotalConnectCount(), 1);
  engine->SetPaused(false);
  // The connect happens inside SetPaused(false) itself, with no frame in between.
  EXPECT_EQ(attribution->TotalConnectCount(), 2);
  Tick(3);
  engine->SetPaused(true);
  engine->SetPaused(false);
  Tick();
  // One connect from the start step plus one for each of the two resumes makes 3.
  EXPECT_EQ(attribution->TotalConnectCount(), 3);
}

TEST_F(VeskGameManagerTest, StageNumberLivesInThePreferencesUnderIngameWithDefaultOne) {
  EXPECT_EQ(VeskGameManager::CurrentStageNum(), 1);
  VeskGameManager::SetCurrentStageNum(5);
  EXPECT_EQ(VeskGameManager::CurrentStageNum(), 5);
  // A restart reads the file again.
  engine::Preferences reopened(engine::Preferences::FileIn(temp.Str()));
  // The fallback of -1 differs from both the stored 5 and the default of 1, so a missing key could
  // not pass as a saved value.
  EXPECT_EQ(reopened.GetInt("Ingame", -1), 5);
  EXPECT_FALSE(reopened.HasKey("CurrentStageNum"));
  EXPECT_STREQ(GlobalPlayerPrefKey::CurrentStageNum, "Ingame");
}

TEST_F(VeskGameManagerTest, LapTimeRunsFromGameTimeZeroAndRestartsOnEveryRead) {
  auto* manager = Create("GameManager")->AddComponent<VeskGameManager>();
  EXPECT_EQ(manager->GetElapsedGameTime(), 0.0f);  // no timer before the start step
  RunSeconds(1.5);
  // The start step runs within the first frame, yet the full 1.5 s is reported: the lap is counted
  // from game time zero, not from the creation of the timer.
  EXPECT_NEAR(manager->GetElapsedGameTime(), 1.5f, 1e-4f);
  EXPECT_EQ(manager->GetElapsedGameTime(), 0.0f);  // same frame
  RunSeconds(0.25);
  // The result is 0.25 and not 1.75, because each read above started a new lap.
  EXPECT_NEAR(manager->GetElapsedGameTime(), 0.25f, 1e-4f);
}

}  // namespace

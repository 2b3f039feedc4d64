// The attribution and haptics simulators, the simulation clock and the process-wide SDK choice.
#include <gtest/gtest.h>

#include "engine/sdk/Sdk.h"
#include "engine/sdk/SimulatedAdMediationSdk.h"
#include "engine/sdk/SimulatedAttributionSdk.h"
#include "engine/sdk/SimulatedHapticsPlugin.h"
#include "engine/sdk/SimulationClock.h"
#include "tests/support/EngineFixture.h"

namespace {

TEST(SimulatedAttributionSdk, SameClientPerKeyAndConnectsCountedPerKey) {
  engine::SimulatedAttributionSdk sdk;
  const std::string key(32, 'A'), other(32, 'B');
  engine::AttributionClient& a = sdk.GetInstance(key);
  // Addresses are compared, because the same key must give the very same client and not an equal
  // one.
  EXPECT_EQ(&a, &sdk.GetInstance(key));
  EXPECT_NE(&a, &sdk.GetInstance(other));
  a.Connect();
  a.Connect();
  sdk.GetInstance(other).Connect();
  EXPECT_EQ(sdk.ConnectCount(key), 2);
  EXPECT_EQ(sdk.ConnectCount(other), 1);
  // Asking about a key that was never used gives 0 and is no error.
  EXPECT_EQ(sdk.ConnectCount(std::string(32, 'C')), 0);
  EXPECT_EQ(sdk.TotalConnectCount(), 3);
  // GetInstance receives the whole key, so its record is where the key could show up in plain
  // text.
  for (const auto& call : sdk.Calls().Calls())
    for (const auto& arg : call.Args) EXPECT_EQ(arg.find(key), std::string::npos);
}

TEST(SimulatedHapticsPlugin, RecordsRequestsAndPreparedState) {
  engine::SimulatedHapticsPlugin plugin;
  plugin.PrepareGenerators();
  EXPECT_TRUE(plugin.IsPrepared());
  plugin.ImpactHeavy();
  plugin.ImpactMedium();
  plugin.SelectionChanged();
  // Releasing ends the prepared state but leaves the list of calls intact.
  plugin.ReleaseGenerators();
  EXPECT_FALSE(plugin.IsPrepared());
  EXPECT_EQ(plugin.Calls().Names(), (std::vector<std::string>{"PrepareGenerators", "ImpactHeavy", "ImpactMedium",
                                                              "SelectionChanged", "ReleaseGenerators"}));
}

TEST(SimulationClock, PendingCallbackOfADestroyedClockDoesNothing) {
  engine::Scheduler scheduler;
  int fired = 0;
  {
    engine::SimulationClock clock(&scheduler);
    // The scheduler outlives this clock, so the callback's due time still comes after the clock is
    // gone.
    clock.After(1.0, [&] { ++fired; });
  }
  engine::SimulationClock live(&scheduler);
  // Adding 10 instead of 1 shows which callback ran: 10 means only the live one, 11 would mean
  // both.
  live.After(1.0, [&] { fired += 10; });
  scheduler.Advance(2.0);
  EXPECT_EQ(fired, 10);
}

class SimulationClockOnEngine : public testing_support::EngineTest {};

TEST_F(SimulationClockOnEngine, WithoutASchedulerUsesTheRunningEnginesGameTime) {
  // Built without a scheduler, the clock follows the engine started by the fixture: 0.45 s is
  // still short of the delay, 0.55 s is past it.
  engine::SimulationClock clock;
  bool fired = false;
  clock.After(0.5, [&] { fired = true; });
  RunSeconds(0.45);
  EXPECT_FALSE(fired);
  RunSeconds(0.1);
  EXPECT_TRUE(fired);
}

TEST(Sdk, DefaultsToSimulatorsAndInstallReplacesUntilReset) {
  // The choice is shared by the whole process, so the test first clears what earlier tests may
  // have installed.
  engine::Sdk::ResetToSimulators();
  auto first = engine::Sdk::AdMediation();
  EXPECT_NE(dynamic_cast<engine::SimulatedAdMediationSdk*>(first.get()), nullptr);
  EXPECT_EQ(first, engine::Sdk::AdMediation());  // the same until replaced

  auto mine = std::make_shared<engine::SimulatedAdMediationSdk>();
  engine::Sdk::InstallAdMediation(mine);
  EXPECT_EQ(engine::Sdk::AdMediation(), mine);
  // Installing nullptr does not leave the SDK empty: the next request gets a new simulator.
  engine::Sdk::InstallAdMediation(nullptr);
  auto fresh = engine::Sdk::AdMediation();
  // The test still holds mine, so a new object cannot have the same address by chance.
  EXPECT_NE(fresh, mine);
  EXPECT_NE(fresh, nullptr);

  auto haptics = engine::Sdk::Haptics();
  engine::Sdk::ResetToSimulators();
  EXPECT_NE(engine::Sdk::Haptics(), haptics);
  EXPECT_NE(engine::Sdk::Analytics(), nullptr);
  EXPECT_NE(engine::Sdk::Attribution(), nullptr);
}

}  // namespace

// The simulated analytics SDK: remote configuration timing and values, recorded design events.
#include <gtest/gtest.h>

#include "engine/core/Scheduler.h"
#include "engine/sdk/SimulatedAnalyticsSdk.h"

namespace {

TEST(SimulatedAnalyticsSdk, RemoteConfigArrivesAfterTheDelayWithItsValues) {
  engine::Scheduler clock;
  engine::SimulatedAnalyticsSdk sdk(&clock);
  sdk.SetRemoteConfigs({{"speed", "12"}});
  sdk.SetRemoteConfigDelay(0.5);
  int updates = 0;
  // Subscribed before Initialize, so that an update raised at any later moment is counted.
  auto sub = sdk.OnRemoteConfigsUpdated.Subscribe([&] { ++updates; });
  sdk.Initialize();
  clock.Advance(0.4);
  EXPECT_FALSE(sdk.IsRemoteConfigsReady());
  // Until the configuration arrives, even a key that has a scripted value returns the caller's
  // default.
  EXPECT_EQ(sdk.GetRemoteConfigsValueAsString("speed", "d"), "d");
  // 0.4 + 0.1 reaches the delay of 0.5 s, and the update is raised within this step.
  clock.Advance(0.1);
  EXPECT_TRUE(sdk.IsRemoteConfigsReady());
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(sdk.GetRemoteConfigsValueAsString("speed", "d"), "12");
  // Once the configuration is ready, the default still serves keys it does not contain.
  EXPECT_EQ(sdk.GetRemoteConfigsValueAsString("missing", "d"), "d");
}

TEST(SimulatedAnalyticsSdk, RemoteConfigThatNeverArrivesUntilDeliveredByHand) {
  engine::Scheduler clock;
  engine::SimulatedAnalyticsSdk sdk(&clock);
  // Without a delay value nothing is delivered by time, however far the clock moves; only
  // DeliverRemoteConfigs makes the values ready.
  sdk.SetRemoteConfigDelay(std::nullopt);
  sdk.Initialize();
  clock.Advance(1000);
  EXPECT_FALSE(sdk.IsRemoteConfigsReady());
  sdk.DeliverRemoteConfigs();
  EXPECT_TRUE(sdk.IsRemoteConfigsReady());
}

TEST(SimulatedAnalyticsSdk, RecordsDesignEventsWithAndWithoutValue) {
  engine::Scheduler clock;
  engine::SimulatedAnalyticsSdk sdk(&clock);
  sdk.AddDesignEvent("A");
  sdk.AddDesignEvent("B", 42.0f);
  ASSERT_EQ(sdk.DesignEvents().size(), 2u);
  EXPECT_EQ(sdk.DesignEvents()[0].EventId, "A");
  // An event without a value stays distinct from one whose value is zero.
  EXPECT_FALSE(sdk.DesignEvents()[0].Value.has_value());
  EXPECT_EQ(sdk.DesignEvents()[1].EventId, "B");
  EXPECT_EQ(sdk.DesignEvents()[1].Value, 42.0f);
  // The call record holds the value as text, with 42.0f written as "42" without decimals.
  EXPECT_EQ(sdk.Calls().Last("AddDesignEvent")->Args, (std::vector<std::string>{"B", "42"}));
}

}  // namespace

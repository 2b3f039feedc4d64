// The analytics facade: event ids, the numeric event with its parse check, the remote-configuration
// wait and remote values.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdk/SimulatedAnalyticsSdk.h"
#include "game/analytics/AnalyticsService.h"
#include "game/analytics/EventIdFormat.h"
#include "tests/support/EngineFixture.h"

namespace {

// Runs AnalyticsService against a simulated SDK whose recorded design events, calls and remote
// values the tests read back. The fixture builds the SDK on the engine's scheduler, so delays pass
// only as a test runs simulated time. Service() creates the facade on first use, which lets a test
// set the SDK's delay or values before construction initialises it. Log lines arrive through a
// static hook into `logged`, and Logged() searches them by substring. The remote-configuration
// tests start the wait routine, advance time around its limits, then compare the service's own
// flag with what the SDK reports.
class AnalyticsServiceTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    sdk = std::make_shared<engine::SimulatedAnalyticsSdk>(&engine::Scheduler::Of(*engine));
    // The hook is static and captures this fixture, so it has to be removed again before the
    // fixture goes away.
    AnalyticsService::SetLogHook([this](std::string_view t) { logged.emplace_back(t); });
  }
  // The hook goes first because it points into this fixture. The service goes before the engine,
  // which it was given by reference at construction.
  void TearDown() override {
    AnalyticsService::SetLogHook({});
    service.reset();
    EngineTest::TearDown();
  }
  // Creates the service once per test and then returns the same one. SDK settings that must be in
  // place at initialisation belong before the first call.
  AnalyticsService& Service() {
    if (!service) service = std::make_unique<AnalyticsService>(sdk, *engine);
    return *service;
  }
  // Returns an empty string when nothing was sent, since back() on an empty vector is undefined.
  std::string LastEventId() const { return sdk->DesignEvents().empty() ? "" : sdk->DesignEvents().back().EventId; }
  bool Logged(const std::string& text) const {
    for (const auto& l : logged)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }

  std::shared_ptr<engine::SimulatedAnalyticsSdk> sdk;
  std::unique_ptr<AnalyticsService> service;
  std::vector<std::string> logged;
};

TEST_F(AnalyticsServiceTest, ConstructionInitialisesTheSdk) {
  Service();
  EXPECT_TRUE(sdk->IsInitialized());
  EXPECT_EQ(sdk->OnRemoteConfigsUpdated.SubscriberCount(), 1u);
}

TEST_F(AnalyticsServiceTest, GameStateIdsPadTheOrderToFourDigits) {
  struct Case {
    int order;
    GameState state;
    const char* id;
  };
  // The padding counts digits only: -5 becomes a sign plus 0005, and 12345 is longer than four
  // digits and stays whole. State 42 has no enumerator, so its number stands in for the name.
  // INT_MIN is included because its magnitude does not fit in an int, so simply negating it would
  // overflow.
  const Case cases[] = {
      {3, GameState::Clear, "Clear:0003"},     {7, GameState::TimeOut, "TimeOut:0007"},
      {0, GameState::Start, "Start:0000"},     {-5, GameState::Play, "Play:-0005"},
      {12345, GameState::Finish, "Finish:12345"}, {1, static_cast<GameState>(42), "42:0001"},
      {10, GameState::Pause, "Pause:0010"},    {INT_MIN, GameState::None, "None:-2147483648"},
  };
  for (const Case& c : cases) {
    Service().SendGameState(c.order, c.state);
    EXPECT_EQ(LastEventId(), c.id);
    // A state event is an id alone; it must not carry a number, not even 0.
    EXPECT_FALSE(sdk->DesignEvents().back().Value.has_value());
  }
}

TEST_F(AnalyticsServiceTest, AdIdsUseTheTypeNameOrItsNumber) {
  struct Case {
    AdsType type;
    const char* id;
  };
  // The casts to 9 and -1 give values without an enumerator, which must come out as plain numbers
  // without padding, unlike the stage order.
  const Case cases[] = {{AdsType::Reward, "Ads:Reward"},
                        {AdsType::Banner, "Ads:Banner"},
                        {AdsType::Rectangle, "Ads:Rectangle"},
                        {AdsType::None, "Ads:None"},
                        {static_cast<AdsType>(9), "Ads:9"},
                        {static_cast<AdsType>(-1), "Ads:-1"}};
  for (const Case& c : cases) {
    Service().SendShowAds(c.type);
    EXPECT_EQ(LastEventId(), c.id);
  }
}

TEST_F(AnalyticsServiceTest, InterstitialInStageIds) {
  struct Case {
    int order;
    const char* id;
  };
  // 9999 is the largest order that exactly fills the four digits; 12345 shows that longer ones are
  // not cut.
  const Case cases[] = {{12, "Ads:Interstitial:0012"},
                        {0, "Ads:Interstitial:0000"},
                        {-5, "Ads:Interstitial:-0005"},
                        {12345, "Ads:Interstitial:12345"},
                        {9999, "Ads:Interstitial:9999"}};
  for (const Case& c : cases) {
    Service().SendShowInterStitialInStage(c.order);
    EXPECT_EQ(LastEventId(), c.id);
  }
}

TEST_F(AnalyticsServiceTest, PlainEventKeepsItsName) {
  Service().SendEvent("Tutorial:Done");
  EXPECT_EQ(LastEventId(), "Tutorial:Done");
  EXPECT_EQ(Service().GetEventName("x:y"), "x:y");
}

TEST_F(AnalyticsServiceTest, NumericEventSendsTheValueAndOnlyLogsTheParameterName) {
  const engine::Status sent = Service().SendEvent("Score", "value", "42");
  ASSERT_TRUE(sent.Ok());
  ASSERT_EQ(sdk->DesignEvents().size(), 1u);
  EXPECT_EQ(sdk->DesignEvents()[0].EventId, "Score");
  // Value is optional, so this comparison also fails if the event went out without a number.
  EXPECT_EQ(sdk->DesignEvents()[0].Value, 42.0f);
  // The parameter name never reaches the SDK event; this log line is where it can be seen.
  EXPECT_TRUE(Logged("Score: value=42"));
}

TEST_F(AnalyticsServiceTest, NumericEventAcceptsSignsAndSurroundingSpaces) {
  struct Case {
    const char* text;
    float value;
  };
  // The last two rows are the limits of a 32-bit int. A float cannot hold 2147483647 exactly, so
  // both the sent value and the expected literal round to 2147483648.
  const Case cases[] = {{"-7", -7.0f}, {"+3", 3.0f}, {" 15 ", 15.0f}, {"0", 0.0f}, {"2147483647", 2147483647.0f},
                        {"-2147483648", -2147483648.0f}};
  for (const Case& c : cases) {
    ASSERT_TRUE(Service().SendEvent("E", "p", c.text).Ok()) << c.text;
    EXPECT_EQ(sdk->DesignEvents().back().Value, c.value) << c.text;
  }
}

TEST_F(AnalyticsServiceTest, NumericEventWithANonDecimalValueSendsNothingAndSaysWhy) {
  // The two long numbers lie one step outside the int range on either side. The others lack digits
  // or contain characters that a signed decimal integer does not allow, such as a point, an
  // exponent or a second sign.
  const char* bad[] = {"4.2", "abc", "", " ", "0x10", "12a", "2147483648", "-2147483649", "1e3", "--1", "+"};
  for (const char* text : bad) {
    const engine::Status sent = Service().SendEvent("Score", "value", text);
    ASSERT_FALSE(sent.Ok()) << '"' << text << '"';
    EXPECT_NE(sent.ErrorMessage().find("Score"), std::string::npos) << sent.ErrorMessage();
    EXPECT_NE(sent.ErrorMessage().find("not a decimal integer"), std::string::npos) << sent.ErrorMessage();
  }
  EXPECT_TRUE(sdk->DesignEvents().empty());
  // A rejected event leaves no log line either, so the returned status is the caller's only
  // notice.
  EXPECT_TRUE(logged.empty());
}

TEST(EventIdFormat, D4PadsDigitsAndKeepsTheSignInFront) {
  EXPECT_EQ(EventIdFormat::D4(5), "0005");
  EXPECT_EQ(EventIdFormat::D4(-5), "-0005");
  EXPECT_EQ(EventIdFormat::D4(-12345), "-12345");
  EXPECT_EQ(EventIdFormat::D4(1234), "1234");
}

// Remote configuration wait.

TEST_F(AnalyticsServiceTest, WaitEndsWhenTheUpdateArrivesAndTheLaterTimeoutChangesNothing) {
  // Set before the first Service() call, because constructing the service initialises the SDK.
  sdk->SetRemoteConfigDelay(0.5);
  auto routine = Service().RemoteConfigsReady();
  routine->Start(*engine);
  EXPECT_FALSE(routine->IsDone());
  // 0.45 s and then 0.55 s lie on either side of the 0.5 s delivery and well before the 2 s limit,
  // so only the update can have ended the wait.
  RunSeconds(0.45);
  EXPECT_FALSE(routine->IsDone());
  RunSeconds(0.1);
  EXPECT_TRUE(routine->IsDone());
  EXPECT_TRUE(Service().IsLoadRemoteConfig());
  RunSeconds(3);  // the 2 s time-out fires without effect
  EXPECT_FALSE(Logged("タイムアウト"));
}

TEST_F(AnalyticsServiceTest, WaitGivesUpAfterTwoSecondsWhenNothingArrives) {
  // With no delay set, the SDK delivers nothing by itself and the wait can end only through its
  // time-out.
  sdk->SetRemoteConfigDelay(std::nullopt);
  auto routine = Service().RemoteConfigsReady();
  routine->Start(*engine);
  // 1.95 s and then 2.05 s bracket the two-second limit.
  RunSeconds(1.95);
  EXPECT_FALSE(routine->IsDone());
  EXPECT_FALSE(Service().IsLoadRemoteConfig());
  RunSeconds(0.1);
  EXPECT_TRUE(routine->IsDone());
  // The flag is set by giving up as well, so it means that the wait is over, not that values
  // arrived.
  EXPECT_TRUE(Service().IsLoadRemoteConfig());
  EXPECT_TRUE(Logged("remoteConfig取得でのタイムアウト"));
  // A later run ends at once, since the flag stays set.
  auto again = Service().RemoteConfigsReady();
  // Start alone has to finish the routine, as no simulated time passes before the check.
  again->Start(*engine);
  EXPECT_TRUE(again->IsDone());
}

TEST_F(AnalyticsServiceTest, RoutineOutlivingItsServiceEndsQuietly) {
  sdk->SetRemoteConfigDelay(std::nullopt);
  auto routine = Service().RemoteConfigsReady();
  routine->Start(*engine);
  // The routine is still waiting when its service is destroyed. Running past 2 s brings the
  // time-out due, and the routine must finish without touching the dead service.
  service.reset();
  RunSeconds(3);
  EXPECT_TRUE(routine->IsDone());
}

TEST_F(AnalyticsServiceTest, RemoteValueAsksTheSdkNotTheTimedOutFlag) {
  sdk->SetRemoteConfigDelay(std::nullopt);
  sdk->SetRemoteConfigs({{"speed", "12"}});
  auto routine = Service().RemoteConfigsReady();
  routine->Start(*engine);
  RunSeconds(2.1);
  ASSERT_TRUE(Service().IsLoadRemoteConfig());  // given up at the time-out
  // The flag is set but the SDK has delivered nothing, so the caller's default comes back even
  // though "speed" is configured as 12.
  EXPECT_EQ(Service().GetRemoteConfigValue("speed", "5"), "5");
  EXPECT_TRUE(Logged("リモートのkey:speedが準備されていません"));

  sdk->DeliverRemoteConfigs();
  EXPECT_EQ(Service().GetRemoteConfigValue("speed", "5"), "12");
  EXPECT_TRUE(Logged("リモートのvalue:12"));
  // Once the SDK is ready, a key it does not hold still falls back to the default.
  EXPECT_EQ(Service().GetRemoteConfigValue("missing", "5"), "5");
}

TEST_F(AnalyticsServiceTest, RemoteValueIsTheDefaultBeforeTheSdkIsReadyEvenIfTheFlagIsSet) {
  sdk->SetRemoteConfigs({{"speed", "12"}});
  Service().OnRemoteConfigsUpdate();  // the flag alone
  EXPECT_EQ(Service().GetRemoteConfigValue("speed", "5"), "5");
  // Exactly one readiness query shows that the lookup asked the SDK and that setting the flag did
  // not.
  EXPECT_EQ(sdk->Calls().Count("IsRemoteConfigsReady"), 1);
}

}  // namespace

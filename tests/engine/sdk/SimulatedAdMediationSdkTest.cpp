// The simulated ad-mediation SDK: scripted timing of initialisation, loads and shows, and records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scheduler.h"
#include "engine/sdk/SimulatedAdMediationSdk.h"

namespace {

using engine::AdFormat;
using engine::AdLoadOutcome;
using engine::AdShowOutcome;

// Turns events into lines such as "1.5 initialized", so one comparison checks their order, time
// and arguments together.
struct Timeline {
  std::vector<std::string> entries;
  void Add(const engine::Scheduler& clock, const std::string& what) {
    char t[16];
    // One decimal hides the small floating-point errors that build up when the clock is advanced
    // in steps of 0.1.
    std::snprintf(t, sizeof t, "%.1f", clock.Now());
    entries.push_back(std::string(t) + " " + what);
  }
};

class SimulatedAdMediationSdkTest : public ::testing::Test {
 protected:
  // Call this before driving the SDK, since events raised earlier would not be in the log. The
  // subscriptions are stored because a destroyed one no longer calls its handler.
  void Watch() {
    subs.push_back(sdk.OnSdkInitialized.Subscribe([this] { log.Add(clock, "initialized"); }));
    subs.push_back(sdk.OnInterstitialLoaded.Subscribe([this](const std::string& u) { log.Add(clock, "iLoaded " + u); }));
    subs.push_back(sdk.OnInterstitialLoadFailed.Subscribe(
        [this](const std::string& u, int c) { log.Add(clock, "iLoadFailed " + u + " " + std::to_string(c)); }));
    subs.push_back(sdk.OnInterstitialDisplayFailed.Subscribe(
        [this](const std::string& u, int c) { log.Add(clock, "iDisplayFailed " + u + " " + std::to_string(c)); }));
    subs.push_back(sdk.OnInterstitialHidden.Subscribe([this](const std::string& u) { log.Add(clock, "iHidden " + u); }));
    subs.push_back(sdk.OnRewardedAdLoaded.Subscribe([this](const std::string& u) { log.Add(clock, "rLoaded " + u); }));
    subs.push_back(sdk.OnRewardedAdDisplayed.Subscribe([this](const std::string& u) { log.Add(clock, "rDisplayed " + u); }));
    subs.push_back(sdk.OnRewardedAdHidden.Subscribe([this](const std::string& u) { log.Add(clock, "rHidden " + u); }));
    subs.push_back(sdk.OnRewardedAdReceivedReward.Subscribe([this](const std::string& u, const engine::AdReward& r) {
      log.Add(clock, "rReward " + u + " " + r.Label + " " + std::to_string(r.Amount));
    }));
  }
  // Advances in steps of 0.1 s, so that events fall due one after another as in a running game.
  // Adding 0.5 rounds the step count, since a product just below 14 would otherwise be cut to 13.
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) clock.Advance(0.1);
  }

  // The clock comes before the SDK, which holds its address. Members are destroyed in reverse, so
  // the subscriptions go first, while the log and the SDK their handlers relate to still exist.
  engine::Scheduler clock;
  engine::SimulatedAdMediationSdk sdk{&clock};
  Timeline log;
  std::vector<engine::SdkSubscription> subs;
};

TEST_F(SimulatedAdMediationSdkTest, InitialisesAfterTheScriptedDelayOnce) {
  Watch();
  sdk.SetInitializationDelay(1.5);
  sdk.InitializeSdk();
  // The second call is recorded, hence the count of 2 below, but must not raise a second event.
  sdk.InitializeSdk();
  Run(1.4);
  EXPECT_FALSE(sdk.IsInitialized());
  // Runs to 2.4 s, well past the delay, so that a repeated event would have time to show up.
  Run(1.0);
  EXPECT_TRUE(sdk.IsInitialized());
  EXPECT_EQ(log.entries, (std::vector<std::string>{"1.5 initialized"}));
  EXPECT_EQ(sdk.Calls().Count("InitializeSdk"), 2);
}

TEST_F(SimulatedAdMediationSdkTest, NeverInitialisesWhenScriptedSo) {
  Watch();
  // No delay value means that initialisation never completes.
  sdk.SetInitializationDelay(std::nullopt);
  sdk.InitializeSdk();
  Run(100);
  EXPECT_FALSE(sdk.IsInitialized());
  EXPECT_TRUE(log.entries.empty());
}

TEST_F(SimulatedAdMediationSdkTest, LoadsFollowTheQueueThenTheDefault) {
  Watch();
  // The queued outcome serves the first load and the default serves the second. The failure comes
  // at 1.0 s; the second load starts there and takes 0.5 s, so it arrives at 1.5 s.
  sdk.QueueLoad(AdFormat::Interstitial, AdLoadOutcome::Fails(-1009, 1.0));
  sdk.SetDefaultLoad(AdFormat::Interstitial, AdLoadOutcome::Loads(0.5));
  sdk.LoadInterstitial("i1");
  Run(1.0);
  EXPECT_FALSE(sdk.IsInterstitialReady("i1"));
  sdk.LoadInterstitial("i1");
  Run(0.5);
  EXPECT_TRUE(sdk.IsInterstitialReady("i1"));
  // Readiness is kept per ad unit, so a loaded i1 says nothing about another id.
  EXPECT_FALSE(sdk.IsInterstitialReady("other"));
  EXPECT_EQ(log.entries, (std::vector<std::string>{"1.0 iLoadFailed i1 -1009", "1.5 iLoaded i1"}));
}

TEST_F(SimulatedAdMediationSdkTest, RewardedShowPlaysTheScriptedTimelineAndUsesTheAdUp) {
  Watch();
  sdk.QueueLoad(AdFormat::Rewarded, AdLoadOutcome::Loads(0));
  // Both times count from the show, the reward first and the close second. Shown at 0.1 s, the ad
  // closes at 2.1 s and rewards at 2.2 s, so game code must cope with a reward that follows the
  // close.
  sdk.QueueShow(AdFormat::Rewarded, AdShowOutcome::Rewards(2.1, 2.0));  // reward 0.1 s after the close
  sdk.LoadRewardedAd("v");
  Run(0.1);
  ASSERT_TRUE(sdk.IsRewardedAdReady("v"));
  sdk.ShowRewardedAd("v", "", "");
  // The ad is used up as soon as it is shown, not when it closes.
  EXPECT_FALSE(sdk.IsRewardedAdReady("v"));
  Run(3);
  EXPECT_EQ(log.entries, (std::vector<std::string>{"0.0 rLoaded v", "0.1 rDisplayed v", "2.1 rHidden v",
                                                   "2.2 rReward v Reward 1"}));
}

TEST_F(SimulatedAdMediationSdkTest, ShowWithoutALoadedAdFailsToDisplay) {
  Watch();
  // Nothing was loaded, so the show reports a display failure with the SDK's own code instead of
  // staying silent.
  sdk.ShowInterstitial("i", "", "");
  Run(0.1);
  EXPECT_EQ(log.entries,
            (std::vector<std::string>{"0.0 iDisplayFailed i " + std::to_string(engine::SimulatedAdMediationSdk::AdNotReadyErrorCode)}));
}

TEST_F(SimulatedAdMediationSdkTest, ScriptedDisplayFailureAndInterstitialClose) {
  Watch();
  sdk.SetDefaultLoad(AdFormat::Interstitial, AdLoadOutcome::Loads(0));
  // Shows take their outcomes from the queue in order: the first fails with 42, the second closes
  // after 1 s.
  sdk.QueueShow(AdFormat::Interstitial, AdShowOutcome::DisplayFails(42));
  sdk.QueueShow(AdFormat::Interstitial, AdShowOutcome::Closes(1.0));
  sdk.LoadInterstitial("i");
  Run(0.1);
  sdk.ShowInterstitial("i", "", "");
  Run(0.1);
  // A new load is needed after the failed display. It is ready at 0.2 s, the show starts at 0.3 s,
  // and the close follows at 1.3 s.
  sdk.LoadInterstitial("i");
  Run(0.1);
  sdk.ShowInterstitial("i", "", "");
  Run(1.0);
  EXPECT_EQ(log.entries, (std::vector<std::string>{"0.0 iLoaded i", "0.1 iDisplayFailed i 42", "0.2 iLoaded i",
                                                   "1.3 iHidden i"}));
}

TEST_F(SimulatedAdMediationSdkTest, BannersAndRectanglesTrackPositionAndVisibility) {
  sdk.CreateBanner("b", engine::AdViewPosition::BottomCenter);
  sdk.ShowBanner("b");
  sdk.CreateMediumRectangle("r", engine::AdViewPosition::Centered);
  sdk.ShowMediumRectangle("r");
  // Hiding only clears the visible flag: the rectangle can still be looked up and keeps its
  // position.
  sdk.HideMediumRectangle("r");
  ASSERT_NE(sdk.Banner("b"), nullptr);
  EXPECT_TRUE(sdk.Banner("b")->Visible);
  ASSERT_NE(sdk.MediumRectangle("r"), nullptr);
  EXPECT_FALSE(sdk.MediumRectangle("r")->Visible);
  EXPECT_EQ(sdk.MediumRectangle("r")->Position, engine::AdViewPosition::Centered);
  // Banners and rectangles are looked up separately, so the id of a rectangle finds no banner.
  EXPECT_EQ(sdk.Banner("r"), nullptr);
  // The call record holds the position as text, by its name.
  EXPECT_EQ(sdk.Calls().Last("CreateMediumRectangle")->Args, (std::vector<std::string>{"r", "Centered"}));
}

TEST_F(SimulatedAdMediationSdkTest, RecordsEveryCallWithTimeAndTheKeyOnlyRedacted) {
  const std::string key(86, 'k');
  // Moves the clock off zero, so that the recorded time of 0.5 must have come from it.
  Run(0.5);
  sdk.SetSdkKey(key);
  sdk.SetHasUserConsent(true);
  sdk.SetIsAgeRestrictedUser(false);
  // The result does not matter here; the call shows that queries are recorded as well as commands.
  sdk.IsRewardedAdReady("v");
  EXPECT_EQ(sdk.Calls().Names(), (std::vector<std::string>{"SetSdkKey", "SetHasUserConsent", "SetIsAgeRestrictedUser",
                                                           "IsRewardedAdReady"}));
  const engine::SdkCall* setKey = sdk.Calls().Last("SetSdkKey");
  EXPECT_DOUBLE_EQ(setKey->Time, 0.5);
  // The record keeps only the length of the key. To check which key arrived, a test has to ask
  // ReceivedSdkKeyEquals, which answers yes or no.
  EXPECT_EQ(setKey->Args, (std::vector<std::string>{"<secret: 86 chars>"}));
  EXPECT_TRUE(sdk.ReceivedSdkKeyEquals(key));
  EXPECT_FALSE(sdk.ReceivedSdkKeyEquals(std::string(86, 'x')));
  EXPECT_TRUE(sdk.HasUserConsent());
  EXPECT_FALSE(sdk.IsAgeRestrictedUser());
}

}  // namespace

// Rewarded video requests: the outcome 0.3 s after the close, decided by whether the reward arrived
// by then; failure after 0.3 s when nothing can be shown; exactly one outcome per request.
#include <gtest/gtest.h>

#include <optional>

#include "game/ads/RewardedVideoRequest.h"
#include "tests/game/ads/AdTestFixture.h"

namespace {

using ads_test::AdServiceTest;
using ads_test::Outcome;
using engine::AdFormat;
using engine::AdLoadOutcome;
using engine::AdShowOutcome;

// Follows rewarded requests from the show to their single outcome. The SDK script sets when the
// reward and the close arrive, Run() moves the clock past them, and Outcome counts the callbacks
// and keeps the time of the last. The final tests drive RewardedVideoRequest alone, by calling its
// steps by hand.
class RewardVideoTest : public AdServiceTest {
 protected:
  // Boots and loads one rewarded ad, so that the next request is shown.
  void BootWithLoadedVideo() {
    Boot();
    sdk->QueueLoad(AdFormat::Rewarded, AdLoadOutcome::Loads(0));
    ads->MediationVideoAdInstace().LoadAd("video-unit");
    Run(0.1);
    ASSERT_TRUE(sdk->IsRewardedAdReady("video-unit"));
  }
};

// One scripted show; both times count from the show, and an empty rewardAfter means that no reward
// comes.
struct RewardCase {
  const char* label;
  std::optional<double> rewardAfter;  // from the show
  double closeAfter;
  bool succeeds;
};

TEST_F(RewardVideoTest, OutcomeIsDecidedPointThreeSecondsAfterTheClose) {
  const RewardCase cases[] = {
      {"reward before the close", 1.0, 2.0, true},
      {"reward 0.1 s after the close", 2.1, 2.0, true},
      {"no reward", std::nullopt, 2.0, false},
      {"reward 0.4 s after the close is too late", 2.4, 2.0, false},
  };
  BootWithLoadedVideo();
  for (const RewardCase& c : cases) {
    sdk->SetDefaultLoad(AdFormat::Rewarded, AdLoadOutcome::Loads(0));  // the reload after each close
    // From the second case on, this relies on the reload that followed the previous close.
    ASSERT_TRUE(sdk->IsRewardedAdReady("video-unit")) << c.label;
    AdShowOutcome show;
    show.CloseAfter = c.closeAfter;
    show.RewardAfter = c.rewardAfter;
    sdk->QueueShow(AdFormat::Rewarded, show);

    Outcome outcome;
    const double shownAt = clock.Now();
    ads->ShowRewardVideoAd(outcome.Success(clock), outcome.Failure(clock));
    EXPECT_TRUE(ads->MediationVideoAdInstace().IsShow) << c.label;
    // Stops at close + 0.25 s: the ad is already marked as closed, but the outcome is still open.
    Run(c.closeAfter + 0.25);
    EXPECT_EQ(outcome.successes + outcome.failures, 0) << c.label << ": reported before close + 0.3 s";
    EXPECT_FALSE(ads->MediationVideoAdInstace().IsShow) << c.label;
    // Runs well past the decision, so a late reward would be caught if it caused a second
    // callback.
    Run(3.0);
    EXPECT_EQ(outcome.successes, c.succeeds ? 1 : 0) << c.label;
    EXPECT_EQ(outcome.failures, c.succeeds ? 0 : 1) << c.label;
    // The SDK's notifications come on the next clock step after the scripted time.
    EXPECT_NEAR(outcome.lastTime, shownAt + c.closeAfter + 0.3, 0.051) << c.label;
  }
}

TEST_F(RewardVideoTest, RequestWhileTheSdkIsNotReadyFailsAfterPointThreeSeconds) {
  // With no delay value the simulated SDK does not report its initialisation, so the facade stays
  // not ready.
  sdk->SetInitializationDelay(std::nullopt);
  Boot();
  ASSERT_FALSE(ads->IsMediationReady);
  Outcome outcome;
  ads->ShowRewardVideoAd(outcome.Success(clock), outcome.Failure(clock));
  // The clock stands at 0.30 s here and the failure is due at 0.35 s, one step later.
  Run(0.25);
  EXPECT_EQ(outcome.failures, 0);
  Run(0.05);
  EXPECT_EQ(outcome.failures, 1);
  EXPECT_NEAR(outcome.lastTime, 0.35, 1e-6);  // 0.05 boot step + 0.3
  Run(5);
  EXPECT_EQ(outcome.successes, 0);
  EXPECT_EQ(outcome.failures, 1);
  EXPECT_EQ(sdk->Calls().Count("ShowRewardedAd"), 0);
}

// Booting loads no rewarded video, so the request fails although the SDK is ready. The 0.3 s count
// from the request, as there is no close to wait for.
TEST_F(RewardVideoTest, ReadySdkWithoutALoadedVideoFailsAfterPointThreeSeconds) {
  Boot();
  ASSERT_TRUE(ads->IsMediationReady);
  Outcome outcome;
  const double at = clock.Now();
  ads->ShowRewardVideoAd(outcome.Success(clock), outcome.Failure(clock));
  Run(1);
  EXPECT_EQ(outcome.successes, 0);
  EXPECT_EQ(outcome.failures, 1);
  EXPECT_NEAR(outcome.lastTime, at + 0.3, 1e-6);
}

TEST_F(RewardVideoTest, LaterFailedPreloadDoesNotReportAnEarlierRequestAgain) {
  Boot();
  sdk->QueueLoad(AdFormat::Rewarded, AdLoadOutcome::Fails(-1, 1.0));
  sdk->SetDefaultLoad(AdFormat::Rewarded, AdLoadOutcome::Fails(-1, 1.0));
  ads->MediationVideoAdInstace().LoadAd("video-unit");
  Outcome outcome;
  ads->ShowRewardVideoAd(outcome.Success(clock), outcome.Failure(clock));  // not loaded yet: fails
  // Each load takes 1 s to fail and the retries wait 2, 4 and 8 s, so loads start at about 0, 3, 8
  // and 17 s. The request has already failed at 0.3 s, before the first of these failures.
  Run(20);  // several failed loads and retries follow
  EXPECT_GE(sdk->Calls().Count("LoadRewardedAd"), 3);
  EXPECT_EQ(outcome.failures, 1);
  EXPECT_EQ(outcome.successes, 0);
}

TEST_F(RewardVideoTest, FailedReloadAfterASuccessfulRequestDoesNotReportAgain) {
  BootWithLoadedVideo();
  sdk->QueueShow(AdFormat::Rewarded, AdShowOutcome::Rewards(1.0, 2.0));
  // The close comes at 2 s and the reload fails about 0.1 s later, inside the 0.3 s wait before
  // the outcome. That failure must not replace the earned success.
  sdk->SetDefaultLoad(AdFormat::Rewarded, AdLoadOutcome::Fails(-1, 0.1));  // the reload after the close fails
  Outcome outcome;
  ads->ShowRewardVideoAd(outcome.Success(clock), outcome.Failure(clock));
  Run(20);
  EXPECT_EQ(outcome.successes, 1);
  EXPECT_EQ(outcome.failures, 0);
}

TEST_F(RewardVideoTest, DisplayFailureFollowedByACloseReportsOnce) {
  BootWithLoadedVideo();
  sdk->QueueShow(AdFormat::Rewarded, AdShowOutcome::DisplayFails(7));
  Outcome outcome;
  ads->ShowRewardVideoAd(outcome.Success(clock), outcome.Failure(clock));
  Run(0.1);
  // Fired by hand on the SDK's event, so the request gets a second ending after its display
  // failure.
  sdk->OnRewardedAdHidden.Invoke("video-unit");  // a stray close after the failure
  Run(2);
  EXPECT_EQ(outcome.failures, 1);
  EXPECT_EQ(outcome.successes, 0);
}

TEST(RewardedVideoRequest, ForcedSuccessOnFailureIsTheOnlyOutcome) {
  engine::Scheduler clock;
  int success = 0, failed = 0;
  // The last argument turns a failure into a success, reported without waiting for the clock.
  auto request = RewardedVideoRequest::Create(clock, [&] { ++success; }, [&] { ++failed; }, true);
  request->FailureStep()();
  EXPECT_EQ(success, 1);  // at once
  // The request has already reported, so finishing it must add nothing, even once the 0.3 s have
  // passed.
  request->FinishStep()();
  clock.Advance(1);
  EXPECT_EQ(success, 1);
  EXPECT_EQ(failed, 0);
}

// Calling an empty std::function throws, so the request has to test its callbacks first. It still
// records the reward and the report without them.
TEST(RewardedVideoRequest, MissingCallbacksAreSkipped) {
  engine::Scheduler clock;
  auto request = RewardedVideoRequest::Create(clock, nullptr, nullptr, false);
  request->RewardStep()();
  request->FinishStep()();
  clock.Advance(1);
  EXPECT_TRUE(request->IsReported());
  EXPECT_TRUE(request->IsSucceeded());
}

}  // namespace

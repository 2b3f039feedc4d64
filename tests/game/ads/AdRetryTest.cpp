// Load retries of the full-screen wrappers: 2, 4, 8, 16, 32, 64, 64 s after consecutive failures,
// and the series starting again after a successful load.
#include <gtest/gtest.h>

#include "game/ads/AdRetryPolicy.h"
#include "tests/game/ads/AdTestFixture.h"

namespace {

using ads_test::AdServiceTest;
using engine::AdFormat;
using engine::AdLoadOutcome;

// Checks the back-off rule first as a pure function of the attempt number, then through the
// wrappers, on a simulated SDK whose loads fail by script. Queued outcomes are used up in order
// before the default applies, and the times of the SDK's load calls show when each retry ran. The
// last test destroys the facade with a retry pending.
TEST(AdRetryPolicy, DelayDoublesUpToSixtyFourSecondsAndStaysThere) {
  const double expected[] = {2, 4, 8, 16, 32, 64, 64, 64};
  for (int attempt = 1; attempt <= 8; ++attempt)
    EXPECT_DOUBLE_EQ(AdRetryPolicy::RetryDelaySeconds(attempt), expected[attempt - 1]) << attempt;
  // A long losing streak must stay at the cap, however large the attempt number grows.
  EXPECT_DOUBLE_EQ(AdRetryPolicy::RetryDelaySeconds(1000), 64);
}

struct RetryCase {
  AdFormat format;
  const char* loadCall;
};
// gtest finds this by argument-dependent lookup and prints the call name instead of the raw bytes
// of the struct.
void PrintTo(const RetryCase& c, std::ostream* os) { *os << c.loadCall; }

class AdRetryFormats : public AdServiceTest, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(AdRetryFormats, BacksOffWithoutLimitAndRestartsAfterASuccess) {
  const RetryCase c = GetParam();
  // Seven failures use up the first load and six retries; the seventh retry takes the queued
  // success. The failure after it is kept for the manual reload below.
  for (int i = 0; i < 7; ++i) sdk->QueueLoad(c.format, AdLoadOutcome::Fails(-1, 0));
  sdk->QueueLoad(c.format, AdLoadOutcome::Loads(0));
  sdk->QueueLoad(c.format, AdLoadOutcome::Fails(-1, 0));
  sdk->SetDefaultLoad(c.format, AdLoadOutcome::Loads(0));

  int failedToLoad = 0;
  auto start = [&] {
    if (c.format == AdFormat::Interstitial) {
      // Set before Boot(), because the scripted failure has no delay and Boot() already advances
      // the clock.
      ads->MediationInterStitialAdInstance().OnFailedToLoad = [&] { ++failedToLoad; };
      Boot();  // the SDK start loads the interstitial
    } else {
      ads->MediationVideoAdInstace().OnFailedToLoad = [&] { ++failedToLoad; };
      ads->MediationVideoAdInstace().LoadAd("video-unit");
    }
  };
  auto retries = [&] {
    return c.format == AdFormat::Interstitial ? ads->MediationInterStitialAdInstance().RetryAttempt()
                                              : ads->MediationVideoAdInstace().RetryAttempt();
  };
  start();
  const double t0 = CallTimes(c.loadCall).at(0);
  // The gaps add up to 2+4+8+16+32+64+64 = 190 s, so 200 s covers the whole series.
  Run(200);

  std::vector<double> times = CallTimes(c.loadCall);
  ASSERT_EQ(times.size(), 8u);  // the first load, seven retries, the last of which succeeds
  const double gaps[] = {2, 4, 8, 16, 32, 64, 64};
  for (size_t i = 0; i < 7; ++i) EXPECT_NEAR(times[i + 1] - times[i], gaps[i], 1e-6) << "retry " << i + 1;
  EXPECT_NEAR(times[0], t0, 1e-9);
  EXPECT_EQ(retries(), 0);
  EXPECT_EQ(failedToLoad, 1);  // one-shot: cleared after the first failure

  // Another load after the success fails: the series starts at 2 s again.
  const double reloadAt = clock.Now();
  if (c.format == AdFormat::Interstitial)
    ads->MediationInterStitialAdInstance().LoadInterstitial();
  else
    ads->MediationVideoAdInstace().LoadRewardedAd();
  Run(10);
  times = CallTimes(c.loadCall);
  // The manual load is the ninth call and fails; its retry is the tenth and takes the default
  // success, which brings the attempt count back to 0.
  ASSERT_EQ(times.size(), 10u);
  EXPECT_NEAR(times[9] - reloadAt, 2.0, 1e-6);
  EXPECT_EQ(retries(), 0);
}

INSTANTIATE_TEST_SUITE_P(Wrappers, AdRetryFormats,
                         ::testing::Values(RetryCase{AdFormat::Interstitial, "LoadInterstitial"},
                                           RetryCase{AdFormat::Rewarded, "LoadRewardedAd"}),
                         [](const auto& info) {
                           // gtest allows just letters, digits and underscores in these names, and
                           // they must be unique.
                           return std::string(info.param.format == AdFormat::Interstitial ? "Interstitial" : "Video");
                         });

TEST_F(AdServiceTest, DestroyedFacadeLeavesNoHandlerAndNoRetryBehind) {
  sdk->SetDefaultLoad(AdFormat::Interstitial, AdLoadOutcome::Fails(-1, 0));
  Boot();
  Run(0.05);  // first failure: a retry is pending
  EXPECT_GT(sdk->OnInterstitialLoadFailed.SubscriberCount(), 0u);
  const size_t loads = CallTimes("LoadInterstitial").size();
  // The fixture still holds the SDK and the clock, so leftover handlers can be counted and a
  // leftover retry, due 2 s after the failure, would show up in the run below.
  ads.reset();
  EXPECT_EQ(sdk->OnInterstitialLoadFailed.SubscriberCount(), 0u);
  EXPECT_EQ(sdk->OnSdkInitialized.SubscriberCount(), 0u);
  Run(10);
  EXPECT_EQ(CallTimes("LoadInterstitial").size(), loads);
}

}  // namespace

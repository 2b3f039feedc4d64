// The ad facade: SDK start-up, interstitial requests and the show-rate draw, banners and the
// medium rectangle.
#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "tests/game/ads/AdTestFixture.h"

namespace {

using ads_test::AdServiceTest;
using ads_test::Outcome;
using engine::AdFormat;
using engine::AdLoadOutcome;
using engine::AdShowOutcome;

// Drives the facade against the simulated SDK and checks the calls it received, the wrappers'
// state and the callbacks. Time moves just when a test runs the clock, so scripted delays can be
// checked from both sides. Here initialisation takes 1 s: after 0.95 s the facade is not ready,
// after 1.05 s it is. Consent and the age flag must reach the SDK before the first load.
TEST_F(AdServiceTest, BootPassesTheKeyThenOnInitialisationSetsConsentAndLoadsTheInterstitial) {
  sdk->SetInitializationDelay(1.0);
  ads->LoadAdOnBoot();
  EXPECT_TRUE(sdk->ReceivedSdkKeyEquals(ads_test::kSdkKey));
  EXPECT_EQ(sdk->Calls().Names(), (std::vector<std::string>{"SetSdkKey", "InitializeSdk"}));
  Run(0.95);
  EXPECT_FALSE(ads->IsMediationReady);
  Run(0.1);
  EXPECT_TRUE(ads->IsMediationReady);
  EXPECT_TRUE(sdk->HasUserConsent());
  EXPECT_FALSE(sdk->IsAgeRestrictedUser());
  const auto names = sdk->Calls().Names();
  ASSERT_GE(names.size(), 5u);
  // Skips the two calls already checked above, SetSdkKey and InitializeSdk.
  EXPECT_EQ(std::vector<std::string>(names.begin() + 2, names.begin() + 5),
            (std::vector<std::string>{"SetHasUserConsent", "SetIsAgeRestrictedUser", "LoadInterstitial"}));
  EXPECT_EQ(sdk->Calls().Last("LoadInterstitial")->Args, (std::vector<std::string>{"inter-unit"}));
  EXPECT_EQ(ads->MediationInterStitialAdInstance().AdUnitId, "inter-unit");
}

TEST_F(AdServiceTest, InterstitialCloseCallsTheSuccessCallbackOnEveryCloseUntilReplaced) {
  sdk->SetDefaultLoad(AdFormat::Interstitial, AdLoadOutcome::Loads(0.5));
  sdk->SetDefaultShow(AdFormat::Interstitial, AdShowOutcome::Closes(1.0));
  Boot();
  // The load takes 0.5 s, so the interstitial is ready before the request. It closes 1 s after the
  // show, between the 0.9 s and 1.1 s checks below.
  Run(1);
  Outcome first;
  ads->ShowFullScreenAd(first.Success(clock), first.Failure(clock));
  EXPECT_EQ(sdk->Calls().Last("ShowInterstitial")->Args, (std::vector<std::string>{"inter-unit", "", ""}));
  Run(0.9);
  EXPECT_EQ(first.successes, 0);
  Run(0.2);
  EXPECT_EQ(first.successes, 1);
  EXPECT_EQ(first.failures, 0);

  // The close reloaded; the next close without a new request calls the same callback again.
  Run(1);
  // Going straight to the wrapper passes no new callbacks, so the one stored by the first request
  // is still in place.
  ads->MediationInterStitialAdInstance().Show();
  Run(2);
  EXPECT_EQ(first.successes, 2);

  Outcome second;
  ads->ShowFullScreenAd(second.Success(clock), second.Failure(clock));
  Run(2);
  EXPECT_EQ(second.successes, 1);
  EXPECT_EQ(first.successes, 2);
}

// An interstitial that is not ready stays silent, unlike a request turned down by the show-rate
// draw, which fails at once. Callers can't count on a callback here.
TEST_F(AdServiceTest, InterstitialNotLoadedShowsNothingAndCallsNeitherCallback) {
  sdk->SetDefaultLoad(AdFormat::Interstitial, AdLoadOutcome::Fails(-1, 0.1));
  Boot();
  Run(0.5);
  Outcome outcome;
  ads->ShowFullScreenAd(outcome.Success(clock), outcome.Failure(clock));
  Run(10);
  EXPECT_EQ(sdk->Calls().Count("ShowInterstitial"), 0);
  EXPECT_EQ(outcome.successes + outcome.failures, 0);
}

// A draw shows the ad when it is at most 100 times the rate: at 0.5 draws 1 to 50 show and 51 does
// not. Since the number shown equals the highest draw shown, the shown draws are an unbroken run
// from 1.
TEST(AdShowRate, DrawOverOneHundredAgainstTheRate) {
  struct Case {
    float rate;
    int shownOf99;
    int highestShown;
  };
  const Case cases[] = {{1.0f, 99, 99}, {0.5f, 50, 50}, {0.01f, 1, 1}, {0.0f, 0, 0}, {0.99f, 99, 99}};
  for (const Case& c : cases) {
    int shown = 0, highest = 0;
    for (int draw = 1; draw <= 99; ++draw)
      if (AdService::ShowsForDraw(draw, c.rate)) {
        ++shown;
        highest = draw;
      }
    EXPECT_EQ(shown, c.shownOf99) << c.rate;
    EXPECT_EQ(highest, c.highestShown) << c.rate;
  }
}

TEST(AdShowRate, DrawsOneToNinetyNineFromTheGlobalGenerator) {
  // A fixed seed makes the counts below repeatable.
  engine::Random::Seed(20240607);
  int shownAtHalf = 0, shownAtZero = 0, notShownAt99 = 0;
  const int n = 3000;
  for (int i = 0; i < n; ++i) {
    if (AdService::DrawShowsFullScreenAd(0.5f)) ++shownAtHalf;
    if (AdService::DrawShowsFullScreenAd(0.0f)) ++shownAtZero;  // a draw of 0 would show
    if (!AdService::DrawShowsFullScreenAd(0.99f)) ++notShownAt99;  // a draw of 100 would not
  }
  EXPECT_EQ(shownAtZero, 0);
  EXPECT_EQ(notShownAt99, 0);
  // Of the 99 possible draws 50 show, about 50.5 %, or some 1515 of 3000. The bounds of 1350 and
  // 1710 leave room for chance.
  EXPECT_GT(shownAtHalf, n * 45 / 100);
  EXPECT_LT(shownAtHalf, n * 57 / 100);
}

TEST_F(AdServiceTest, WithTheShippedRateEveryInterstitialRequestIsShown) {
  Boot();
  Outcome outcome;
  for (int i = 0; i < 200; ++i) ads->ShowFullScreenAd(outcome.Success(clock), outcome.Failure(clock));
  EXPECT_EQ(outcome.failures, 0);  // a request that is not shown would fail at once
  // Counts readiness checks, not shows, because the clock stands still between requests. With no
  // failures, 200 checks mean that no draw turned a request down.
  EXPECT_EQ(sdk->Calls().Count("IsInterstitialReady"), 200);
}

TEST_F(AdServiceTest, HideRectangleBannerRecreatesItAtBottomCentre) {
  ads->LoadRectangleBanner();
  ads->ShowRectangleBanner();
  EXPECT_TRUE(ads->MediationRectangleBannerAdInstance().IsShow);
  // Clears the call log, so the names below come from the hide alone. The view's own CreateCount
  // carries on: one creation by the load and one by the hide.
  sdk->Calls().Clear();
  ads->HideRectangleBanner();
  EXPECT_FALSE(ads->MediationRectangleBannerAdInstance().IsShow);
  EXPECT_EQ(sdk->Calls().Names(), (std::vector<std::string>{"HideMediumRectangle", "CreateMediumRectangle"}));
  EXPECT_EQ(sdk->Calls().Last("CreateMediumRectangle")->Args, (std::vector<std::string>{"rect-unit", "BottomCenter"}));
  const engine::AdViewState* state = sdk->MediumRectangle("rect-unit");
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(state->CreateCount, 2);
  EXPECT_FALSE(state->Visible);
}

// Before initialisation a show is dropped without reaching the SDK, while a hide is passed on even
// though nothing is visible. The failure callback stays uncalled in both show requests, including
// the one made too early; the count is checked at the end.
TEST_F(AdServiceTest, BannerShowsOnlyOnceTheSdkIsReadyAndHidesWithoutCheck) {
  int failed = 0;
  ads->ShowBannerBottom([&] { ++failed; });
  EXPECT_EQ(sdk->Calls().Count("ShowBanner"), 0);
  EXPECT_FALSE(ads->MediationBannerAdInstance().IsShow);
  ads->HideBannerBottom();
  EXPECT_EQ(sdk->Calls().Count("HideBanner"), 1);

  Boot();
  ads->ShowMediationBannerBottom([&] { ++failed; });
  EXPECT_EQ(sdk->Calls().Count("ShowBanner"), 1);
  EXPECT_TRUE(ads->MediationBannerAdInstance().IsShow);
  ads->HideMediationBannerBannerBottom();
  EXPECT_FALSE(ads->MediationBannerAdInstance().IsShow);
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(sdk->Calls().Count("CreateBanner"), 0);  // nothing loads the bottom banner
}

TEST_F(AdServiceTest, WrapperLogTagsNameTheUnit) {
  ads->LoadRectangleBanner();
  EXPECT_EQ(ads->MediationRectangleBannerAdInstance().LogTag(), "[MediationRectangleBannerAd][rect-unit] ");
  ads->MediationVideoAdInstace().LoadAd("v");
  EXPECT_EQ(ads->MediationVideoAdInstace().LogTag(), "[MediationVideoAd][v] ");
  // No unit was loaded into the bottom banner, so its brackets are empty.
  EXPECT_EQ(ads->MediationBannerAdInstance().LogTag(), "[MediationBannerAd][] ");
}

}  // namespace

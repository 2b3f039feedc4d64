// The advertising facade.
#include "game/ads/AdService.h"

#include "engine/core/Engine.h"
#include "engine/math/Random.h"
#include "engine/sdk/Sdk.h"
#include "game/ads/GlobalAd.h"
#include "game/ads/GlobalMediation.h"
#include "game/ads/RewardedVideoRequest.h"

// Puts the ad SDK behind one object that is asked for banners, interstitials and rewarded videos.
// LoadAdOnBoot starts the SDK, whose initialised event sets the ready flag that the bottom banner
// and the rewarded video check, and loads the first interstitial. An interstitial must win a
// random draw before it is shown. A rewarded video's events go through a RewardedVideoRequest,
// which leads them to the caller's callbacks.
AdService::AdService() : AdService(engine::Sdk::AdMediation(), engine::Scheduler::Of(engine::Engine::Current())) {}

AdService::AdService(std::shared_ptr<engine::AdMediationSdk> sdk, engine::Scheduler& scheduler)
    : _sdk(std::move(sdk)), _scheduler(scheduler) {
  _interstitial = std::make_unique<MediationInterstitialAd>(_sdk, _scheduler);
  _banner = std::make_unique<MediationBannerAd>(_sdk);
  _rectangle = std::make_unique<MediationRectangleBannerAd>(_sdk);
  _video = std::make_unique<MediationVideoAd>(_sdk, _scheduler);
}

void AdService::LoadAdOnBoot() {
  // Subscribed before the SDK is started, so the event cannot be missed even if it fires during
  // InitializeSdk.
  _initializedSubscription = _sdk->OnSdkInitialized.Subscribe([this] { OnSdkInitialized(); });
  _sdk->SetSdkKey(GlobalMediation::SDK_KEY());
  _sdk->InitializeSdk();
}

void AdService::OnSdkInitialized() {
  IsMediationReady = true;
  _sdk->SetHasUserConsent(true);
  _sdk->SetIsAgeRestrictedUser(false);
  _interstitial->LoadAd(GlobalMediation::INTERSTICIAL_ID());
}

void AdService::ShowBannerBottom(Callback failedCB) { ShowMediationBannerBottom(std::move(failedCB)); }

void AdService::ShowMediationBannerBottom(Callback /*failedCB: never called*/) {
  if (IsMediationReady) _banner->Show();
}

void AdService::HideBannerBottom() { HideMediationBannerBannerBottom(); }
void AdService::HideMediationBannerBannerBottom() { _banner->Hide(); }

void AdService::LoadRectangleBanner() {
  _rectangle->LoadAd(GlobalMediation::RECTANGLE_ID(), engine::AdViewPosition::BottomCenter);
}
void AdService::ShowRectangleBanner() { _rectangle->Show(); }
void AdService::HideRectangleBanner() {
  _rectangle->Hide();
  // Hiding also requests the next rectangle, so a later show does not need a separate load call.
  LoadRectangleBanner();
}

// The limit is inclusive: at a rate of 0.3, draw 30 shows the ad and draw 31 does not. With draws
// from 1 to 99, a rate of 0 never shows one and 0.99 or more always does.
bool AdService::ShowsForDraw(int draw, float rate) { return static_cast<float>(draw) / 100.0f <= rate; }

bool AdService::DrawShowsFullScreenAd(float rate) { return ShowsForDraw(engine::Random::Range(1, 100), rate); }

bool AdService::CanShowFullScreenAd() const { return DrawShowsFullScreenAd(GlobalAd::SHOW_INTERSTICIAL_RATE); }

void AdService::LoadFullScreenAd(const Callback& successCB, const Callback& /*failedCB*/) {
  if (successCB) successCB();
}

void AdService::ShowFullScreenAd(Callback successCB, Callback failedCB) {
  // A lost draw reports failure at once, within this call, and leaves the interstitial and its
  // handlers untouched.
  if (!CanShowFullScreenAd()) {
    if (failedCB) failedCB();
    return;
  }
  _interstitial->WillShow = [this] { Mute(); };
  // Each request replaces the previous handlers; the wrapper lambda lets the caller pass an empty
  // callback.
  _interstitial->OnClosed = [successCB = std::move(successCB)] {
    if (successCB) successCB();
  };
  _interstitial->Show();
}

bool AdService::ShowMediationVideoAd(const Callback& reward, const Callback& finish, const Callback& failure) {
  if (!IsMediationReady) return false;
  _video->WillShow = [this] { Mute(); };
  _video->OnVideoAdSucceeded = reward;
  _video->OnVideoAdClosed = finish;
  _video->OnFailed = failure;
  // Load and show failures share one handler, so the caller need not tell them apart.
  _video->OnFailedToLoad = failure;
  return _video->Show();
}

void AdService::ShowRewardVideoAd(Callback successCB, Callback failedCB) {
  auto request = RewardedVideoRequest::Create(_scheduler, std::move(successCB), std::move(failedCB),
                                              GlobalAd::IS_FORCE_SUCCESE_VIDEO_AD);
  const Callback failure = request->FailureStep();
  // Before mediation is ready the handlers are not even set, so the failure step has to be run
  // from here or the request would get no answer.
  if (!ShowMediationVideoAd(request->RewardStep(), request->FinishStep(), failure)) failure();
}

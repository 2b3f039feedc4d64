// The rewarded video ad wrapper.
#include "game/ads/MediationVideoAd.h"

#include "game/ads/AdRetryPolicy.h"

// Keeps a rewarded video loaded for one unit and passes its reward and close on to the callbacks.
// LoadAd subscribes first and then requests; a close, a display failure or a delayed retry asks
// for the next ad. IsShow is true from a Show that returned true until the hidden notification.
MediationVideoAd::MediationVideoAd(std::shared_ptr<engine::AdMediationSdk> sdk, engine::Scheduler& scheduler)
    : VeskAbstractAd(std::move(sdk)), _scheduler(scheduler) {}

void MediationVideoAd::LoadAd(const std::string& adUnitId) {
  AdUnitId = adUnitId;
  DisposeAd();
  engine::AdMediationSdk& sdk = Sdk();
  _subscriptions.push_back(sdk.OnRewardedAdLoaded.Subscribe([this](const std::string&) { OnAdLoaded(); }));
  _subscriptions.push_back(
      sdk.OnRewardedAdLoadFailed.Subscribe([this](const std::string&, int) { OnAdLoadFailed(); }));
  _subscriptions.push_back(
      sdk.OnRewardedAdDisplayFailed.Subscribe([this](const std::string&, int) { OnAdDisplayFailed(); }));
  _subscriptions.push_back(sdk.OnRewardedAdDisplayed.Subscribe([](const std::string&) {}));
  _subscriptions.push_back(sdk.OnRewardedAdClicked.Subscribe([](const std::string&) {}));
  _subscriptions.push_back(sdk.OnRewardedAdHidden.Subscribe([this](const std::string&) { OnAdHidden(); }));
  _subscriptions.push_back(sdk.OnRewardedAdReceivedReward.Subscribe(
      [this](const std::string&, const engine::AdReward&) { OnAdReceivedReward(); }));
  LoadRewardedAd();
}

void MediationVideoAd::LoadRewardedAd() { Sdk().LoadRewardedAd(AdUnitId); }

bool MediationVideoAd::Show() {
  // WillShow runs even when no ad is ready and the call then returns false, so it is no proof that
  // a video appears.
  Call(WillShow);
  if (!Sdk().IsRewardedAdReady(AdUnitId)) return false;
  Sdk().ShowRewardedAd(AdUnitId, "", "");
  IsShow = true;
  return true;
}

void MediationVideoAd::OnAdLoaded() {
  CallOnce(OnLoaded);
  _retryAttempt = 0;
}

void MediationVideoAd::OnAdLoadFailed() {
  ++_retryAttempt;
  // The closure captures a bare this; the weak token lets it find out that the wrapper is gone
  // before using it.
  std::weak_ptr<int> alive = _alive;
  _scheduler.After(AdRetryPolicy::RetryDelaySeconds(_retryAttempt), [this, alive] {
    if (alive.lock()) LoadRewardedAd();
  });
  CallOnce(OnFailedToLoad);
}

void MediationVideoAd::OnAdDisplayFailed() {
  LoadRewardedAd();
  CallOnce(OnFailed);
}

void MediationVideoAd::OnAdHidden() {
  IsShow = false;
  Call(OnVideoAdClosed);
  LoadRewardedAd();
}

// Not one-shot: the callback stays set after the call, until it is replaced.
void MediationVideoAd::OnAdReceivedReward() { Call(OnVideoAdSucceeded); }

// The interstitial ad wrapper.
#include "game/ads/MediationInterstitialAd.h"

#include "game/ads/AdRetryPolicy.h"

// Keeps a full-screen ad loaded for one unit by turning SDK notifications into reloads and
// callbacks. LoadAd stores the unit and subscribes before the first request; after that a close or
// a display failure loads again at once, while a load failure goes through the scheduler. The
// scheduler is held by reference and must outlive the wrapper.
MediationInterstitialAd::MediationInterstitialAd(std::shared_ptr<engine::AdMediationSdk> sdk,
                                                 engine::Scheduler& scheduler)
    : VeskAbstractAd(std::move(sdk)), _scheduler(scheduler) {}

void MediationInterstitialAd::LoadAd(const std::string& adUnitId) {
  AdUnitId = adUnitId;
  DisposeAd();
  engine::AdMediationSdk& sdk = Sdk();
  _subscriptions.push_back(sdk.OnInterstitialLoaded.Subscribe([this](const std::string&) { OnAdLoaded(); }));
  _subscriptions.push_back(
      sdk.OnInterstitialLoadFailed.Subscribe([this](const std::string&, int) { OnAdLoadFailed(); }));
  _subscriptions.push_back(
      sdk.OnInterstitialDisplayFailed.Subscribe([this](const std::string&, int) { OnAdDisplayFailed(); }));
  _subscriptions.push_back(sdk.OnInterstitialHidden.Subscribe([this](const std::string&) { OnAdHidden(); }));
  LoadInterstitial();
}

void MediationInterstitialAd::LoadInterstitial() { Sdk().LoadInterstitial(AdUnitId); }

bool MediationInterstitialAd::Show() {
  Call(WillShow);
  if (Sdk().IsInterstitialReady(AdUnitId)) Sdk().ShowInterstitial(AdUnitId, "", "");
  return true;
}

void MediationInterstitialAd::OnAdLoaded() {
  CallOnce(OnLoaded);
  // The next failure counts as attempt 1 again, so its back-off starts over.
  _retryAttempt = 0;
}

void MediationInterstitialAd::OnAdLoadFailed() {
  ++_retryAttempt;
  std::weak_ptr<int> alive = _alive;
  _scheduler.After(AdRetryPolicy::RetryDelaySeconds(_retryAttempt), [this, alive] {
    if (alive.lock()) LoadInterstitial();
  });
  CallOnce(OnFailedToLoad);
}

void MediationInterstitialAd::OnAdDisplayFailed() {
  // The reload is requested before OnFailed runs, so it does not depend on what the callback does.
  LoadInterstitial();
  CallOnce(OnFailed);
}

void MediationInterstitialAd::OnAdHidden() {
  DisposeAd();
  LoadInterstitial();
  Call(OnClosed);
}

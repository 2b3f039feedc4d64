// The interstitial (full-screen) ad: loads through the SDK, reloads after every close and display
// failure, and retries failed loads with the back-off of AdRetryPolicy, without limit.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Scheduler.h"
#include "engine/sdk/SdkEvent.h"
#include "game/ads/VeskAbstractAd.h"

class MediationInterstitialAd : public VeskAbstractAd {
 public:
  MediationInterstitialAd(std::shared_ptr<engine::AdMediationSdk> sdk, engine::Scheduler& scheduler);
  ~MediationInterstitialAd() override { MediationInterstitialAd::DisposeAd(); }

  std::string LogTag() const { return "[MediationInterstitialAd][" + AdUnitId + "] "; }
  // Load failures since the last successful load.
  int RetryAttempt() const { return _retryAttempt; }

  // Sets the unit, subscribes to the SDK's interstitial notifications (anew on every call) and loads.
  void LoadAd(const std::string& adUnitId);
  void LoadInterstitial();
  // Shows when the SDK has an interstitial ready; returns true either way.
  bool Show() override;
  void Hide() override { DisposeAd(); }
  void DisposeAd() override {}

 private:
  void OnAdLoaded();
  void OnAdLoadFailed();
  void OnAdDisplayFailed();
  void OnAdHidden();

  engine::Scheduler& _scheduler;
  int _retryAttempt = 0;
  std::vector<engine::SdkSubscription> _subscriptions;
  std::shared_ptr<int> _alive = std::make_shared<int>(0);  // pending retries skip a destroyed wrapper
};

// The rewarded video ad: loads through the SDK, reports reward and close to the facade's callbacks,
// reloads after every close and display failure, and retries failed loads with the back-off of
// AdRetryPolicy, without limit.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Scheduler.h"
#include "engine/sdk/SdkEvent.h"
#include "game/ads/VeskAbstractAd.h"

class MediationVideoAd : public VeskAbstractAd {
 public:
  MediationVideoAd(std::shared_ptr<engine::AdMediationSdk> sdk, engine::Scheduler& scheduler);
  ~MediationVideoAd() override { MediationVideoAd::DisposeAd(); }

  std::string LogTag() const { return "[MediationVideoAd][" + AdUnitId + "] "; }
  int RetryAttempt() const { return _retryAttempt; }

  // Sets the unit, subscribes to the SDK's rewarded notifications (anew on every call) and loads.
  void LoadAd(const std::string& adUnitId);
  void LoadRewardedAd();
  // False when the SDK has no rewarded ad ready; otherwise shows it.
  bool Show() override;
  void Hide() override {}
  void DisposeAd() override {}

 private:
  void OnAdLoaded();
  void OnAdLoadFailed();
  void OnAdDisplayFailed();
  void OnAdHidden();
  void OnAdReceivedReward();

  engine::Scheduler& _scheduler;
  int _retryAttempt = 0;
  std::vector<engine::SdkSubscription> _subscriptions;
  std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

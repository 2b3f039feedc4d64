// The application's advertising facade: owns the four ad wrappers, starts the ad-mediation SDK and
// turns its notifications into one success or failure callback per request. Timers (retry back-off,
// the rewarded outcome delay) count game time on the scheduler it is given.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Scheduler.h"
#include "engine/sdk/AdMediationSdk.h"
#include "engine/sdk/SdkEvent.h"
#include "game/ads/MediationBannerAd.h"
#include "game/ads/MediationInterstitialAd.h"
#include "game/ads/MediationRectangleBannerAd.h"
#include "game/ads/MediationVideoAd.h"

class AdService {
 public:
  using Callback = std::function<void()>;

  // The installed SDK (engine::Sdk) on the running engine's game time.
  AdService();
  AdService(std::shared_ptr<engine::AdMediationSdk> sdk, engine::Scheduler& scheduler);
  AdService(const AdService&) = delete;
  AdService& operator=(const AdService&) = delete;

  MediationInterstitialAd& MediationInterStitialAdInstance() { return *_interstitial; }
  MediationBannerAd& MediationBannerAdInstance() { return *_banner; }
  MediationRectangleBannerAd& MediationRectangleBannerAdInstance() { return *_rectangle; }
  MediationVideoAd& MediationVideoAdInstace() { return *_video; }

  bool IsMediationReady = false;

  void LoadAdOnBoot();

  void ShowBannerBottom(Callback failedCB);
  void ShowMediationBannerBottom(Callback failedCB);
  void HideBannerBottom();
  void HideMediationBannerBannerBottom();

  void LoadRectangleBanner();
  void ShowRectangleBanner();
  void HideRectangleBanner();

  // Interstitial: shown when the draw allows; successCB runs when it closes.
  void ShowFullScreenAd(Callback successCB, Callback failedCB);
  // Rewarded video: exactly one of the callbacks, 0.3 s after the close or the failure.
  void ShowRewardVideoAd(Callback successCB, Callback failedCB);
  bool CanShowVideoAd() const { return true; }

  // Draws 1..99 from the global random generator; shown when draw / 100 <= SHOW_INTERSTICIAL_RATE.
  bool CanShowFullScreenAd() const;
  static bool DrawShowsFullScreenAd(float rate);
  static bool ShowsForDraw(int draw, float rate);

  // Operations without effect.
  void Mute() {}
  void UnMute() {}
  void OnApplicationPause(bool /*pauseStatus*/) {}
  void ShowBannerTop(Callback /*failedCB*/) {}
  void HideBannerTop() {}
  void HideFullScreenAd() {}
  void LoadRewardedVideo() {}
  void EarnVideoAdReward() {}
  void LoadSecondaryVideoAd(Callback /*successCB*/, Callback /*failedCB*/) {}
  void DebugShowSecondaryVideoAd(Callback /*willShowCB*/, Callback /*successCB*/, Callback /*failedCB*/,
                                 Callback /*onClosedCB*/) {}
  bool ShowSecondaryVideoAd(Callback /*willShowCB*/, Callback /*successCB*/, Callback /*failedCB*/,
                            Callback /*onClosedCB*/) {
    return false;
  }

 private:
  void OnSdkInitialized();
  void LoadFullScreenAd(const Callback& successCB, const Callback& failedCB);
  bool ShowMediationVideoAd(const Callback& reward, const Callback& finish, const Callback& failure);

  std::shared_ptr<engine::AdMediationSdk> _sdk;
  engine::Scheduler& _scheduler;
  std::unique_ptr<MediationInterstitialAd> _interstitial;
  std::unique_ptr<MediationBannerAd> _banner;
  std::unique_ptr<MediationRectangleBannerAd> _rectangle;
  std::unique_ptr<MediationVideoAd> _video;
  engine::SdkSubscription _initializedSubscription;
};

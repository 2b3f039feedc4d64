// The ad-mediation SDK as the game sees it: start-up with a key and consent flags, banners and
// medium rectangles placed on screen, interstitial and rewarded ads loaded and shown by ad unit id.
// Outcomes arrive only as notifications (the events below), never as return codes or exceptions.
#pragma once

#include <string>

#include "engine/sdk/SdkEvent.h"

namespace engine {

// Where a banner or medium rectangle sits on the screen.
enum class AdViewPosition {
  TopLeft,
  TopCenter,
  TopRight,
  Centered,
  CenterLeft,
  CenterRight,
  BottomLeft,
  BottomCenter,
  BottomRight,
};

const char* AdViewPositionName(AdViewPosition position);

// What a rewarded ad grants when watched.
struct AdReward {
  std::string Label;
  int Amount = 0;
};

class AdMediationSdk {
 public:
  virtual ~AdMediationSdk() = default;

  // Start-up: the key first, then initialisation (no list of ad units); OnSdkInitialized follows.
  virtual void SetSdkKey(const std::string& sdkKey) = 0;
  virtual void InitializeSdk() = 0;
  virtual void SetHasUserConsent(bool hasConsent) = 0;
  virtual void SetIsAgeRestrictedUser(bool isAgeRestricted) = 0;

  // Banners and medium rectangles: created at a position, then shown and hidden.
  virtual void CreateBanner(const std::string& adUnitId, AdViewPosition position) = 0;
  virtual void ShowBanner(const std::string& adUnitId) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;
  virtual void CreateMediumRectangle(const std::string& adUnitId, AdViewPosition position) = 0;
  virtual void ShowMediumRectangle(const std::string& adUnitId) = 0;
  virtual void HideMediumRectangle(const std::string& adUnitId) = 0;

  // Interstitials. An empty placement or custom data means none.
  virtual void LoadInterstitial(const std::string& adUnitId) = 0;
  virtual bool IsInterstitialReady(const std::string& adUnitId) = 0;
  virtual void ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                                const std::string& customData) = 0;

  // Rewarded ads.
  virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
  virtual bool IsRewardedAdReady(const std::string& adUnitId) = 0;
  virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                              const std::string& customData) = 0;

  // Notifications (ad unit id first; error codes are the SDK's own).
  SdkEvent<> OnSdkInitialized;
  SdkEvent<const std::string&> OnInterstitialLoaded;
  SdkEvent<const std::string&, int> OnInterstitialLoadFailed;
  SdkEvent<const std::string&, int> OnInterstitialDisplayFailed;
  SdkEvent<const std::string&> OnInterstitialHidden;
  SdkEvent<const std::string&> OnRewardedAdLoaded;
  SdkEvent<const std::string&, int> OnRewardedAdLoadFailed;
  SdkEvent<const std::string&, int> OnRewardedAdDisplayFailed;
  SdkEvent<const std::string&> OnRewardedAdDisplayed;
  SdkEvent<const std::string&> OnRewardedAdClicked;
  SdkEvent<const std::string&> OnRewardedAdHidden;
  SdkEvent<const std::string&, const AdReward&> OnRewardedAdReceivedReward;
};

}  // namespace engine

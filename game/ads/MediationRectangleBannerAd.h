// The medium-rectangle banner: created at a screen position for an ad unit, then shown and hidden.
#pragma once

#include "game/ads/VeskAbstractAd.h"

class MediationRectangleBannerAd : public VeskAbstractAd {
 public:
  explicit MediationRectangleBannerAd(std::shared_ptr<engine::AdMediationSdk> sdk)
      : VeskAbstractAd(std::move(sdk)) {}
  ~MediationRectangleBannerAd() override { MediationRectangleBannerAd::DisposeAd(); }

  virtual std::string LogTag() const { return "[MediationRectangleBannerAd][" + AdUnitId + "] "; }

  void LoadAd(const std::string& adUnitId, engine::AdViewPosition position);
  bool Show() override;
  void Hide() override;
  void DisposeAd() override {}
};

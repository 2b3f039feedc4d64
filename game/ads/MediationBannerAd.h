// The bottom banner: created at a position for an ad unit, then shown and hidden.
#pragma once

#include "game/ads/VeskAbstractAd.h"

class MediationBannerAd : public VeskAbstractAd {
 public:
  explicit MediationBannerAd(std::shared_ptr<engine::AdMediationSdk> sdk) : VeskAbstractAd(std::move(sdk)) {}
  ~MediationBannerAd() override { MediationBannerAd::DisposeAd(); }

  virtual std::string LogTag() const { return "[MediationBannerAd][" + AdUnitId + "] "; }

  void LoadAd(const std::string& adUnitId, engine::AdViewPosition position);
  bool Show() override;
  void Hide() override;
  void DisposeAd() override {}
};

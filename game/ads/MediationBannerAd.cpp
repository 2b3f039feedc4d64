// The bottom banner wrapper.
#include "game/ads/MediationBannerAd.h"

// Drives the bottom banner by ad unit id. LoadAd has to come first, because Show and Hide address
// the banner through the id it stores.
void MediationBannerAd::LoadAd(const std::string& adUnitId, engine::AdViewPosition position) {
  AdUnitId = adUnitId;
  Sdk().CreateBanner(AdUnitId, position);
}

bool MediationBannerAd::Show() {
  Call(WillShow);
  Sdk().ShowBanner(AdUnitId);
  IsShow = true;
  return true;
}

void MediationBannerAd::Hide() {
  Sdk().HideBanner(AdUnitId);
  IsShow = false;
}

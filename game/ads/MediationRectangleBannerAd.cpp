// The medium-rectangle banner wrapper.
#include "game/ads/MediationRectangleBannerAd.h"

// Drives the medium rectangle by ad unit id: LoadAd stores the id that Show and Hide then use, and
// WillShow runs before the SDK is asked to show.
void MediationRectangleBannerAd::LoadAd(const std::string& adUnitId, engine::AdViewPosition position) {
  AdUnitId = adUnitId;
  Sdk().CreateMediumRectangle(AdUnitId, position);
}

bool MediationRectangleBannerAd::Show() {
  Call(WillShow);
  Sdk().ShowMediumRectangle(AdUnitId);
  IsShow = true;
  return true;
}

void MediationRectangleBannerAd::Hide() {
  Sdk().HideMediumRectangle(AdUnitId);
  IsShow = false;
}

// The ad-mediation settings, read from the process-wide deployment settings.
#include "game/ads/GlobalMediation.h"

#include "engine/sdk/DeploymentSettings.h"

using engine::DeploymentSetting;
using engine::Deployment;

// Looks up the mediation key and the ad unit ids, one deployment setting per accessor. Every call
// asks the process-wide settings again and passes on the reference that Get yields, so no copy is
// kept here.
const std::string& GlobalMediation::SDK_KEY() { return Deployment::Of().Settings().Get(DeploymentSetting::AdSdkKey); }
const std::string& GlobalMediation::BANNER_ID() {
  return Deployment::Of().Settings().Get(DeploymentSetting::BannerAdUnitId);
}
const std::string& GlobalMediation::RECTANGLE_ID() {
  return Deployment::Of().Settings().Get(DeploymentSetting::RectangleAdUnitId);
}
const std::string& GlobalMediation::INTERSTICIAL_ID() {
  return Deployment::Of().Settings().Get(DeploymentSetting::InterstitialAdUnitId);
}
const std::string& GlobalMediation::VIDEO_AD_ID() {
  return Deployment::Of().Settings().Get(DeploymentSetting::VideoAdUnitId);
}

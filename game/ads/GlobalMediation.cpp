// The ad-mediation settings, read from the process-wide deployment settings.
#include "game/ads/GlobalMediation.h"

#include "engine/sdk/DeploymentSettings.h"

using engine::DeploymentSetting;
using engine::DeploymentSettings;

// Looks up the mediation SDK key and the ad unit ids in DeploymentSettings::Current(). The lookup
// happens at every call and nothing is cached here, so a getter follows the settings that are
// current at that moment.
const std::string& GlobalMediation::SDK_KEY() { return DeploymentSettings::Current().Get(DeploymentSetting::AdSdkKey); }
const std::string& GlobalMediation::BANNER_ID() {
  return DeploymentSettings::Current().Get(DeploymentSetting::BannerAdUnitId);
}
const std::string& GlobalMediation::RECTANGLE_ID() {
  return DeploymentSettings::Current().Get(DeploymentSetting::RectangleAdUnitId);
}
const std::string& GlobalMediation::INTERSTICIAL_ID() {
  return DeploymentSettings::Current().Get(DeploymentSetting::InterstitialAdUnitId);
}
const std::string& GlobalMediation::VIDEO_AD_ID() {
  return DeploymentSettings::Current().Get(DeploymentSetting::VideoAdUnitId);
}

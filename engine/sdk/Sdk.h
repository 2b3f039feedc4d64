// The process-wide choice of SDK implementations. Until something else is installed, each getter
// creates the in-process simulator (on the running engine's game time). Installing nullptr goes
// back to a fresh simulator. Facades keep the shared pointer they were built with, so replacing an
// implementation affects facades created afterwards.
#pragma once

#include <memory>

#include "engine/sdk/AdMediationSdk.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/AttributionSdk.h"
#include "engine/sdk/HapticsPlugin.h"

namespace engine {

class Sdk {
 public:
  static std::shared_ptr<AdMediationSdk> AdMediation();
  static std::shared_ptr<AnalyticsSdk> Analytics();
  static std::shared_ptr<AttributionSdk> Attribution();
  static std::shared_ptr<HapticsPlugin> Haptics();

  static void InstallAdMediation(std::shared_ptr<AdMediationSdk> sdk);
  static void InstallAnalytics(std::shared_ptr<AnalyticsSdk> sdk);
  static void InstallAttribution(std::shared_ptr<AttributionSdk> sdk);
  static void InstallHaptics(std::shared_ptr<HapticsPlugin> plugin);

  // Drops every installed implementation; the next getter creates fresh simulators.
  static void ResetToSimulators();
};

}  // namespace engine

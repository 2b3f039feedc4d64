// The process-wide choice of SDK implementations, simulators by default.
#include "engine/sdk/Sdk.h"

#include "engine/sdk/SimulatedAdMediationSdk.h"
#include "engine/sdk/SimulatedAnalyticsSdk.h"
#include "engine/sdk/SimulatedAttributionSdk.h"
#include "engine/sdk/SimulatedHapticsPlugin.h"

namespace engine {
namespace {
// Holds one shared pointer per SDK for the whole process. A getter hands out its slot, filling an
// empty one with a simulator first; an install overwrites the slot, and a reset clears all four.
// Replacing a slot drops only the reference held here, so an implementation that a caller still
// shares lives on.
struct Installed {
  std::shared_ptr<AdMediationSdk> adMediation;
  std::shared_ptr<AnalyticsSdk> analytics;
  std::shared_ptr<AttributionSdk> attribution;
  std::shared_ptr<HapticsPlugin> haptics;
};
Installed& State() {
  static Installed installed;
  return installed;
}
// Simulator is named by the caller, while Interface is deduced from the slot.
template <class Simulator, class Interface>
std::shared_ptr<Interface> GetOrCreate(std::shared_ptr<Interface>& slot) {
  // The simulator is stored as well as returned, so later getters share the same one until the
  // slot is replaced.
  if (!slot) slot = std::make_shared<Simulator>();
  return slot;
}
}  // namespace

std::shared_ptr<AdMediationSdk> Sdk::AdMediation() {
  return GetOrCreate<SimulatedAdMediationSdk>(State().adMediation);
}
std::shared_ptr<AnalyticsSdk> Sdk::Analytics() { return GetOrCreate<SimulatedAnalyticsSdk>(State().analytics); }
std::shared_ptr<AttributionSdk> Sdk::Attribution() {
  return GetOrCreate<SimulatedAttributionSdk>(State().attribution);
}
std::shared_ptr<HapticsPlugin> Sdk::Haptics() { return GetOrCreate<SimulatedHapticsPlugin>(State().haptics); }

void Sdk::InstallAdMediation(std::shared_ptr<AdMediationSdk> sdk) { State().adMediation = std::move(sdk); }
void Sdk::InstallAnalytics(std::shared_ptr<AnalyticsSdk> sdk) { State().analytics = std::move(sdk); }
void Sdk::InstallAttribution(std::shared_ptr<AttributionSdk> sdk) { State().attribution = std::move(sdk); }
void Sdk::InstallHaptics(std::shared_ptr<HapticsPlugin> plugin) { State().haptics = std::move(plugin); }

void Sdk::ResetToSimulators() { State() = Installed{}; }

}  // namespace engine

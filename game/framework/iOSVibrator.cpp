// Kinds of feedback mapped onto the haptics plug-in's calls.
#include "game/framework/iOSVibrator.h"

#include "engine/sdk/Sdk.h"

// Forwards each haptic request to one shared plug-in, preparing its generators in Initialize and
// giving them up in Release, with Vibrate meant for the time between.
iOSVibrator::iOSVibrator(std::shared_ptr<engine::HapticsPlugin> plugin)
    : _plugin(plugin ? std::move(plugin) : engine::Sdk::Haptics()) {}

void iOSVibrator::Initialize() { _plugin->PrepareGenerators(); }

void iOSVibrator::Vibrate(VibrateType Type) {
  switch (Type) {
    case VibrateType::Medium:
      _plugin->ImpactMedium();
      break;
    case VibrateType::Heavy:
      _plugin->ImpactHeavy();
      break;
    // Selection lands here, as would a kind added to the enum without its own case.
    default:
      _plugin->SelectionChanged();
      break;
  }
}

void iOSVibrator::Release() { _plugin->ReleaseGenerators(); }

// iOSVibrator: the vibrator over the haptics plug-in: medium and heavy impacts, and the
// selection-change tick for every other kind.
#pragma once

#include <memory>

#include "engine/sdk/HapticsPlugin.h"
#include "game/framework/IVibrate.h"

class iOSVibrator : public IVibrate {
 public:
  // The plug-in in use (engine::Sdk::Haptics()) unless one is given.
  explicit iOSVibrator(std::shared_ptr<engine::HapticsPlugin> plugin = nullptr);

  void Initialize() override;
  void Vibrate(VibrateType Type) override;
  void Release() override;

 private:
  std::shared_ptr<engine::HapticsPlugin> _plugin;
};

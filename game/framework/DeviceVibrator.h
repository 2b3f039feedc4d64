// DeviceVibrator: the vibrator over the device's own motor (in the browser, the Vibration API):
// each kind of feedback is one short pulse, stronger kinds a little longer.
#pragma once

#include "game/framework/IVibrate.h"

class DeviceVibrator : public IVibrate {
 public:
  // Pulse lengths in milliseconds: light enough to be felt on every pickup without buzzing.
  static constexpr int kHeavyMs = 40;
  static constexpr int kMediumMs = 22;
  static constexpr int kSelectionMs = 10;

  void Initialize() override {}
  void Vibrate(VibrateType Type) override;
  void Release() override {}
};

// EmptyVibrator: the vibrator of builds without haptics; every request does nothing.
#pragma once

#include "game/framework/IVibrate.h"

class EmptyVibrator : public IVibrate {
 public:
  void Initialize() override {}
  void Vibrate(VibrateType) override {}
  void Release() override {}
};

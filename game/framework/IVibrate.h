// IVibrate: a vibrator — prepared once, asked for feedback of a kind, released when done.
#pragma once

#include "game/framework/VibrateType.h"

class IVibrate {
 public:
  virtual ~IVibrate() = default;
  virtual void Initialize() = 0;
  virtual void Vibrate(VibrateType Type) = 0;
  virtual void Release() = 0;
};

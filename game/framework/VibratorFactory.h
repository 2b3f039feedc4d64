// VibratorFactory: makes the application's vibrator, initialised: the haptics plug-in's when a
// build (or a test) selects it, else the device's own motor when the running engine has one (the
// browser's Vibration API), else the empty vibrator.
#pragma once

#include <memory>

#include "game/framework/IVibrate.h"

enum class VibratorKind { Empty, Haptics };

class VibratorFactory {
 public:
  static std::unique_ptr<IVibrate> GetVibrator();

  static void Select(VibratorKind kind);
  static VibratorKind Selected();
};

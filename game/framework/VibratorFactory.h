// VibratorFactory: makes the application's vibrator, initialised. Builds make the empty vibrator
// unless a build (or a test) selects the haptics plug-in's.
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

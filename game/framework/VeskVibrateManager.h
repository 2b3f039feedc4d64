// VeskVibrateManager: the one entry point for haptic feedback. The vibrator is made (and
// initialised) by the factory on first use and released when the manager is destroyed.
#pragma once

#include <memory>

#include "game/core/VeskSingletonBehaviour.h"
#include "game/framework/IVibrate.h"

class VeskVibrateManager : public VeskSingletonBehaviour<VeskVibrateManager> {
 public:
  // The vibrator, made on first read.
  IVibrate& Vibrator();
  bool HasVibrator() const { return _Vibrator != nullptr; }
  void Vibrate(VibrateType Type) { Vibrator().Vibrate(Type); }

  void OnDestroy() override;

  template <class D>
  static void Describe(D& d) {
    DescribeSingleton(d);
  }

 private:
  std::unique_ptr<IVibrate> _Vibrator;
};

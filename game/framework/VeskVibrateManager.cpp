// Lazy creation and release of the vibrator.
#include "game/framework/VeskVibrateManager.h"

#include "game/framework/VibratorFactory.h"

IVibrate& VeskVibrateManager::Vibrator() {
  if (!_Vibrator) _Vibrator = VibratorFactory::GetVibrator();
  return *_Vibrator;
}

void VeskVibrateManager::OnDestroy() {
  if (_Vibrator) {
    _Vibrator->Release();
    _Vibrator.reset();
  }
}

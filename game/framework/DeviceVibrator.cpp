// Kinds of feedback as pulse lengths of the engine's vibration device.
#include "game/framework/DeviceVibrator.h"

#include "engine/input/Vibration.h"

void DeviceVibrator::Vibrate(VibrateType Type) {
  const int ms = Type == VibrateType::Heavy ? kHeavyMs : Type == VibrateType::Medium ? kMediumMs : kSelectionMs;
  engine::Engine::Current().Of<engine::Vibration>().Pulse(ms);
}

// The selected vibrator kind is process-wide; by default the device's motor when the running
// engine has one, else the empty vibrator.
#include "game/framework/VibratorFactory.h"

#include "engine/input/Vibration.h"
#include "game/framework/DeviceVibrator.h"
#include "game/framework/EmptyVibrator.h"
#include "game/framework/iOSVibrator.h"

namespace {
// Holds the choice that GetVibrator reads each time it makes a vibrator. Selecting another kind
// affects later calls only; one already made stays as it is.
VibratorKind gSelected = VibratorKind::Empty;
}

std::unique_ptr<IVibrate> VibratorFactory::GetVibrator() {
  std::unique_ptr<IVibrate> vibrator;
  engine::Engine* running = engine::Engine::CurrentOrNull();
  const engine::Vibration* device = running ? running->Find<engine::Vibration>() : nullptr;
  if (gSelected == VibratorKind::Haptics) {
    vibrator = std::make_unique<iOSVibrator>();
  } else if (device && device->Available()) {
    vibrator = std::make_unique<DeviceVibrator>();
  } else {
    vibrator = std::make_unique<EmptyVibrator>();
  }
  vibrator->Initialize();
  return vibrator;
}

void VibratorFactory::Select(VibratorKind kind) { gSelected = kind; }
VibratorKind VibratorFactory::Selected() { return gSelected; }

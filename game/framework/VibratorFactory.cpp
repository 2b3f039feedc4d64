// The selected vibrator kind is process-wide; the default is the empty vibrator.
#include "game/framework/VibratorFactory.h"

#include "game/framework/EmptyVibrator.h"
#include "game/framework/iOSVibrator.h"

namespace {
// Holds the choice that GetVibrator reads each time it makes a vibrator. Selecting another kind
// affects later calls only; one already made stays as it is.
VibratorKind gSelected = VibratorKind::Empty;
}

std::unique_ptr<IVibrate> VibratorFactory::GetVibrator() {
  std::unique_ptr<IVibrate> vibrator;
  if (gSelected == VibratorKind::Haptics) {
    vibrator = std::make_unique<iOSVibrator>();
  } else {
    vibrator = std::make_unique<EmptyVibrator>();
  }
  // Initialised here, so callers receive it ready and need not do it themselves.
  vibrator->Initialize();
  return vibrator;
}

void VibratorFactory::Select(VibratorKind kind) { gSelected = kind; }
VibratorKind VibratorFactory::Selected() { return gSelected; }

// Pulses go to the installed device, when it has a motor.
#include "engine/input/Vibration.h"

namespace engine {

void Vibration::Pulse(int milliseconds) {
  if (!Available() || milliseconds <= 0) return;
  if (_device->Pulse(milliseconds)) ++_pulses;
}

}  // namespace engine

// AudioListener: marks the object that hears the scene (the main camera). Sounds are not placed in
// space, so what it carries is the overall volume, shared by every listener.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {
 public:
  // The overall volume (0..1) of the running engine's audio.
  static float MasterVolume();
  static void SetMasterVolume(float volume);
};

}  // namespace engine

// Audio listener: the overall volume lives in the audio system.
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

float AudioListener::MasterVolume() { return AudioSystem::Of().MasterVolume(); }
void AudioListener::SetMasterVolume(float volume) { AudioSystem::Of().SetMasterVolume(volume); }

}  // namespace engine

// Audio listener: the overall volume lives in the audio system.
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

float AudioListener::MasterVolume() { return AudioSystem::Get().MasterVolume(); }
void AudioListener::SetMasterVolume(float volume) { AudioSystem::Get().SetMasterVolume(volume); }

}  // namespace engine

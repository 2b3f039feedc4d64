// Audio types for scenes and templates, and the loader that reads ".wav" assets as audio clips.
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

#include "engine/assets/TypeRegistry.h"

namespace engine {

void RegisterAudioTypes(TypeRegistry& registry) {
  registry.Component<AudioSource>("AudioSource");
  registry.Component<AudioListener>("AudioListener");
  registry.Loader<AudioClip>(".wav", [](const std::string& file) { return AudioClip::LoadWavFile(file); });
}

}  // namespace engine

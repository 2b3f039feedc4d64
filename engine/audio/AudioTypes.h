// Registration of the audio components (AudioSource, AudioListener) and of the ".wav" clip loader
// with the type registry.
#pragma once

namespace engine {

class TypeRegistry;

void RegisterAudioTypes(TypeRegistry& registry);

}  // namespace engine

// Audio types for scenes and templates.
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

#if __has_include("engine/assets/TypeRegistry.h")
#include "engine/assets/TypeRegistry.h"
#define SNOWROLL_HAVE_TYPE_REGISTRY 1
#endif

namespace engine {

void RegisterAudioTypes([[maybe_unused]] TypeRegistry& registry) {
#ifdef SNOWROLL_HAVE_TYPE_REGISTRY
  registry.Component<AudioSource>("AudioSource");
  registry.Component<AudioListener>("AudioListener");
#endif
}

}  // namespace engine

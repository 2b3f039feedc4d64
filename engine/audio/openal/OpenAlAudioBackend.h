// OpenAL output for the desktop and the browser (Emscripten's OpenAL over Web Audio). When no
// device opens, CreateOpenAlAudioBackend logs "AUDIO: Failed to initialize playback device" and
// returns nullptr, and the audio system keeps its silent null backend. In the browser the audio
// context is resumed on every user gesture until it runs (browsers start it suspended).
#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

std::unique_ptr<AudioBackend> CreateOpenAlAudioBackend();

}  // namespace engine

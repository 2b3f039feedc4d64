// Null audio backend bookkeeping.
#include "engine/audio/null/NullAudioBackend.h"

namespace engine {

// A handle is an index into _voices. Negative, past-the-end and destroyed handles give nullptr,
// which the calls below treat as nothing to do.
NullAudioBackend::Voice* NullAudioBackend::At(int voice) {
  if (voice < 0 || voice >= static_cast<int>(_voices.size()) || !_voices[static_cast<size_t>(voice)].alive) return nullptr;
  return &_voices[static_cast<size_t>(voice)];
}

// Unlike At, this also returns the record of a destroyed voice, by then reset to defaults. The
// pointer is good only until the next CreateVoice, which may move the vector.
const NullAudioBackend::Voice* NullAudioBackend::Get(int voice) const {
  if (voice < 0 || voice >= static_cast<int>(_voices.size())) return nullptr;
  return &_voices[static_cast<size_t>(voice)];
}

int NullAudioBackend::CreateVoice() {
  // _voices only grows, so a handle is not given out twice.
  _voices.push_back(Voice{});
  _voices.back().alive = true;
  return static_cast<int>(_voices.size()) - 1;
}

void NullAudioBackend::DestroyVoice(int voice) {
  // The reset also drops the clip reference and the play count.
  if (Voice* v = At(voice)) *v = Voice{};
}

void NullAudioBackend::Play(int voice, const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
  if (Voice* v = At(voice)) {
    v->clip = clip;
    v->volume = volume;
    v->loop = loop;
    v->playing = true;
    v->paused = false;
    ++v->playCount;
  }
}

void NullAudioBackend::Stop(int voice) {
  if (Voice* v = At(voice)) v->playing = v->paused = false;
}
void NullAudioBackend::Pause(int voice) {
  // A paused voice still counts as playing; Stop clears both.
  if (Voice* v = At(voice); v && v->playing) v->paused = true;
}
void NullAudioBackend::Resume(int voice) {
  if (Voice* v = At(voice)) v->paused = false;
}
void NullAudioBackend::SetVolume(int voice, float volume) {
  if (Voice* v = At(voice)) v->volume = volume;
}
void NullAudioBackend::SetLoop(int voice, bool loop) {
  if (Voice* v = At(voice)) v->loop = loop;
}

}  // namespace engine

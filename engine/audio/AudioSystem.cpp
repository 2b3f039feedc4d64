// Audio system: voice slots, play state in game time, backend forwarding.
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/null/NullAudioBackend.h"
#include "engine/core/Time.h"
#include "engine/core/Validation.h"

namespace engine {

// Starting on the null backend means _backend is never null, so the other methods use it
// unchecked.
AudioSystem::AudioSystem(Engine& engine) : _engine(engine), _backend(std::make_unique<NullAudioBackend>()) {
  _phaseId = _engine.AddPhase(Phase::Frame, PhaseOrder::kAudio, [this] { Advance(Time::DeltaTime()); });
}

AudioSystem::~AudioSystem() {
  // The phase callback captures this, so it is removed before anything is torn down.
  _engine.RemovePhase(_phaseId);
  DestroyBackendVoices();
}

// Voices themselves survive with their play state; only their device side goes, marked by -1. It
// has to run while the backend that made those voices is still installed.
void AudioSystem::DestroyBackendVoices() {
  _voices.ForEach([&](VoiceHandle, Voice& v) {
    if (v.backendVoice >= 0) _backend->DestroyVoice(v.backendVoice);
    v.backendVoice = -1;
  });
  for (int spare : _spareBackendVoices) _backend->DestroyVoice(spare);
  _spareBackendVoices.clear();
}

AudioSystem& AudioSystem::Of() { return Engine::Current().Of<AudioSystem>(); }

AudioSystem::Voice* AudioSystem::Find(VoiceHandle h) { return _voices.Find(h); }
const AudioSystem::Voice* AudioSystem::Find(VoiceHandle h) const {
  return const_cast<AudioSystem*>(this)->Find(h);
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  DestroyBackendVoices();
  _backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
  // A new device knows nothing of the volume set earlier, so it is passed on before any voice
  // starts.
  _backend->SetMasterVolume(_masterVolume);
  // Voices in use come back on the new device; a playing one restarts its clip there.
  _voices.ForEach([&](VoiceHandle, Voice& v) {
    // If the device has no voice to give, this stays -1 and the voice plays on silently, its
    // position still advancing.
    v.backendVoice = _backend->CreateVoice();
    if (v.backendVoice >= 0 && v.playing) {
      _backend->Play(v.backendVoice, v.clip, v.volume, v.loop);
      // Started and then paused, so that a later Resume has something to continue on the new
      // device.
      if (v.paused) _backend->Pause(v.backendVoice);
    }
  });
}

// The handle is made even when the device returns -1, so callers need not handle a shortage of
// device voices.
VoiceHandle AudioSystem::AcquireVoice() {
  Voice v;
  if (!_spareBackendVoices.empty()) {  // a released voice's device voice is reused, never leaked
    v.backendVoice = _spareBackendVoices.back();
    _spareBackendVoices.pop_back();
  } else {
    v.backendVoice = _backend->CreateVoice();
  }
  return _voices.Create(std::move(v));
}

// The device voice is stopped and put aside before the slot is destroyed, since v must not be used
// after that.
void AudioSystem::ReleaseVoice(VoiceHandle h) {
  Voice* v = Find(h);
  if (!v) return;
  if (v->backendVoice >= 0) {
    _backend->Stop(v->backendVoice);
    _spareBackendVoices.push_back(v->backendVoice);
  }
  _voices.Destroy(h);  // old handles stay invalid for ever
}

void AudioSystem::Play(VoiceHandle h, std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
  Voice* v = CheckHandle(Find(h), h.IsSet(), "voice", "Play");
  if (!v) return;
  // Counted before the move below, which leaves clip empty.
  if (clip) ++_clipStarts[clip->File().empty() ? clip->Name() : clip->File()];
  v->clip = std::move(clip);
  v->volume = volume;
  v->loop = loop;
  v->position = 0.0;
  v->paused = false;
  // A null clip leaves the voice not playing, and the device is told to stop whatever it was
  // sounding.
  v->playing = v->clip != nullptr;
  if (v->backendVoice < 0) return;
  if (v->playing)
    _backend->Play(v->backendVoice, v->clip, volume, loop);
  else
    _backend->Stop(v->backendVoice);
}

void AudioSystem::Stop(VoiceHandle h) {
  Voice* v = Find(h);
  if (!v) return;
  v->playing = v->paused = false;
  v->position = 0.0;
  if (v->backendVoice >= 0) _backend->Stop(v->backendVoice);
}

void AudioSystem::Pause(VoiceHandle h) {
  Voice* v = Find(h);
  // A paused voice keeps playing set; the two flags together tell paused from stopped. Pausing a
  // stopped voice therefore does nothing.
  if (!v || !v->playing || v->paused) return;
  v->paused = true;
  if (v->backendVoice >= 0) _backend->Pause(v->backendVoice);
}

void AudioSystem::Resume(VoiceHandle h) {
  Voice* v = Find(h);
  if (!v || !v->playing || !v->paused) return;
  v->paused = false;
  if (v->backendVoice >= 0) _backend->Resume(v->backendVoice);
}

void AudioSystem::SetVolume(VoiceHandle h, float volume) {
  Voice* v = CheckHandle(Find(h), h.IsSet(), "voice", "SetVolume");
  if (!v) return;
  v->volume = volume;
  if (v->backendVoice >= 0) _backend->SetVolume(v->backendVoice, volume);
}

void AudioSystem::SetLoop(VoiceHandle h, bool loop) {
  Voice* v = CheckHandle(Find(h), h.IsSet(), "voice", "SetLoop");
  if (!v) return;
  v->loop = loop;
  if (v->backendVoice >= 0) _backend->SetLoop(v->backendVoice, loop);
}

void AudioSystem::ReleaseWhenDone(VoiceHandle h) {
  Voice* v = CheckHandle(Find(h), h.IsSet(), "voice", "ReleaseWhenDone");
  if (!v) return;
  // Advance releases a voice only when its clip ends, which an idle voice never reaches, so it
  // goes back now. A paused voice still counts as playing and waits.
  if (!v->playing)
    ReleaseVoice(h);
  else
    v->releaseWhenDone = true;
}

bool AudioSystem::IsPlaying(VoiceHandle h) const {
  const Voice* v = Find(h);
  return v && v->playing && !v->paused;
}

bool AudioSystem::IsPaused(VoiceHandle h) const {
  const Voice* v = Find(h);
  return v && v->playing && v->paused;
}

double AudioSystem::Position(VoiceHandle h) const {
  const Voice* v = Find(h);
  return v ? v->position : 0.0;
}

void AudioSystem::SetMasterVolume(float volume) {
  _masterVolume = std::clamp(volume, 0.0f, 1.0f);
  _backend->SetMasterVolume(_masterVolume);
}

void AudioSystem::Advance(double seconds) {
  // Written as a negation so that NaN is turned away along with zero and negative steps.
  if (!(seconds > 0.0)) return;
  _voices.ForEach([&](VoiceHandle h, Voice& v) {
    if (!v.playing || v.paused || !v.clip) return;
    const double length = v.clip->Length();
    v.position += seconds;
    if (v.loop) {
      // In a 2.0 s clip, 1.9 s plus a 0.3 s step wraps to 0.2 s. The length test avoids fmod by
      // zero, which would give NaN.
      v.position = length > 0.0 ? std::fmod(v.position, length) : 0.0;
      return;
    }
    if (v.position >= length) {
      v.playing = false;
      v.position = 0.0;
      // Game time decides the end, so the device is stopped even if it is still sounding.
      if (v.backendVoice >= 0) _backend->Stop(v.backendVoice);
      // Comes last because releasing destroys the slot v refers to.
      if (v.releaseWhenDone) ReleaseVoice(h);
    }
  });
}

}  // namespace engine

// Audio source: one voice per source, taken on the first Play and given back on destroy.
#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace engine {

// Null when no engine is current; the methods here then do nothing, or answer false or zero.
AudioSystem* AudioSource::System() const {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? &engine->Of<AudioSystem>() : nullptr;
}

void AudioSource::SetVolume(float volume) {
  // Stored even without a voice, because Play and PlayOneShot pass the stored value on.
  _volume = std::clamp(volume, 0.0f, 1.0f);
  if (_voice.IsSet())
    if (AudioSystem* s = System()) s->SetVolume(_voice, _volume);
}

void AudioSource::SetLoop(bool loop) {
  _loop = loop;
  if (_voice.IsSet())
    if (AudioSystem* s = System()) s->SetLoop(_voice, loop);
}

void AudioSource::Play() {
  AudioSystem* s = System();
  if (!s) return;
  // False for a handle never set as well as for one released, so a voice is taken only when needed
  // and later plays reuse it.
  if (!s->IsValid(_voice)) _voice = s->AcquireVoice();
  _pausedByApplication = false;
  s->Play(_voice, _clip, _volume, _loop);
}

void AudioSource::Stop() {
  AudioSystem* s = System();
  if (!s) return;
  s->Stop(_voice);
  // One-shots that already ended have stale handles here, which ReleaseVoice ignores. The main
  // voice is stopped but kept for the next Play.
  for (VoiceHandle h : _oneShots) s->ReleaseVoice(h);
  _oneShots.clear();
  _pausedByApplication = false;
}

void AudioSource::Pause() {
  if (AudioSystem* s = System()) s->Pause(_voice);
}

void AudioSource::UnPause() {
  if (AudioSystem* s = System()) s->Resume(_voice);
  _pausedByApplication = false;
}

void AudioSource::ForgetFinishedOneShots() {
  AudioSystem* s = System();
  std::erase_if(_oneShots, [&](VoiceHandle h) { return !s || !s->IsValid(h); });
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  AudioSystem* s = System();
  if (!s || !clip) return;
  // Pruned on each call, so the list does not keep growing with handles of finished sounds.
  ForgetFinishedOneShots();
  VoiceHandle h = s->AcquireVoice();
  s->Play(h, std::move(clip), std::clamp(_volume * volumeScale, 0.0f, 1.0f), false);
  // Must follow Play: a voice that is not yet playing would be released at once.
  s->ReleaseWhenDone(h);
  _oneShots.push_back(h);
}

bool AudioSource::IsPlaying() const {
  AudioSystem* s = System();
  return s && s->IsPlaying(_voice);
}

bool AudioSource::IsPaused() const {
  AudioSystem* s = System();
  return s && s->IsPaused(_voice);
}

double AudioSource::Time() const {
  AudioSystem* s = System();
  return s ? s->Position(_voice) : 0.0;
}

void AudioSource::OnEnable() {
  if (_playOnAwake && _clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
  AudioSystem* s = System();
  if (!s) return;
  s->ReleaseVoice(_voice);
  for (VoiceHandle h : _oneShots) s->ReleaseVoice(h);
  _oneShots.clear();
  _voice = {};
}

void AudioSource::OnApplicationPause(bool paused) {
  AudioSystem* s = System();
  if (!s) return;
  if (paused) {
    // Only a voice that was sounding is marked, so one the game had paused itself stays paused
    // when the application resumes.
    if (s->IsPlaying(_voice)) {
      s->Pause(_voice);
      _pausedByApplication = true;
    }
    for (VoiceHandle h : _oneShots) s->Pause(h);
  } else {
    if (_pausedByApplication) s->Resume(_voice);
    _pausedByApplication = false;
    for (VoiceHandle h : _oneShots) s->Resume(h);
  }
}

}  // namespace engine

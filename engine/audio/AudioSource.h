// AudioSource: a component that plays a clip on one voice of the audio system: Play (from the
// start, cutting what played), Stop, Pause / UnPause, PlayOneShot (an extra voice that overlaps
// and frees itself). IsPlaying turns false once a non-looping clip has run its length in game
// time, on every backend. With playOnAwake a source with a clip starts when it is enabled;
// disabling stops it; the application pausing pauses it until the application resumes.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
  void SetClip(std::shared_ptr<AudioClip> clip) { _clip = std::move(clip); }
  float Volume() const { return _volume; }
  void SetVolume(float volume);
  bool Loop() const { return _loop; }
  void SetLoop(bool loop);
  bool PlayOnAwake() const { return _playOnAwake; }
  void SetPlayOnAwake(bool on) { _playOnAwake = on; }

  void Play();
  void Stop();  // also ends one-shots
  void Pause();
  void UnPause();
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
  // The clip started by Play is sounding (not paused, not finished). One-shots do not count.
  bool IsPlaying() const;
  bool IsPaused() const;
  double Time() const;  // seconds into the clip started by Play
  // The voice in use (tests, tools); unset before the first Play.
  VoiceHandle Voice() const { return _voice; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  template <class D>
  static void Describe(D& d) {
    d.Field("clip", &AudioSource::_clip);
    d.Field("volume", &AudioSource::_volume);
    d.Field("loop", &AudioSource::_loop);
    d.Field("playOnAwake", &AudioSource::_playOnAwake);
  }

 private:
  AudioSystem* System() const;
  void ForgetFinishedOneShots();

  std::shared_ptr<AudioClip> _clip;
  float _volume = 1.0f;
  bool _loop = false;
  bool _playOnAwake = true;

  VoiceHandle _voice;
  std::vector<VoiceHandle> _oneShots;
  bool _pausedByApplication = false;
};

}  // namespace engine

// The edge between the audio system and a sound device. A backend plays voices (one clip at a time
// each) and knows nothing of game objects; the audio system keeps the play state and time itself,
// so a backend may be silent (null) or fail without changing what the game sees.
// Backends: null (headless, tests; records what it is asked) and OpenAL (desktop and browser).
#pragma once

#include <memory>

namespace engine {

class AudioClip;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* Name() const = 0;
  // A new voice handle (>= 0), or -1 when the device has no more.
  virtual int CreateVoice() = 0;
  virtual void DestroyVoice(int voice) = 0;
  // Starts `clip` from its beginning on `voice`, cutting what the voice played.
  virtual void Play(int voice, const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) = 0;
  virtual void Stop(int voice) = 0;
  virtual void Pause(int voice) = 0;
  virtual void Resume(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  virtual void SetLoop(int voice, bool loop) = 0;
  virtual void SetMasterVolume(float volume) = 0;
};

}  // namespace engine

// Null audio backend: plays nothing, remembers what it was asked per voice (headless runs, tests).
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend : public AudioBackend {
 public:
  struct Voice {
    bool alive = false;
    bool playing = false;
    bool paused = false;
    bool loop = false;
    float volume = 1.0f;
    int playCount = 0;
    std::shared_ptr<const AudioClip> clip;
  };

  const char* Name() const override { return "null"; }
  int CreateVoice() override;
  void DestroyVoice(int voice) override;
  void Play(int voice, const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
  void Stop(int voice) override;
  void Pause(int voice) override;
  void Resume(int voice) override;
  void SetVolume(int voice, float volume) override;
  void SetLoop(int voice, bool loop) override;
  void SetMasterVolume(float volume) override { _master = volume; }

  // For tests: voices ever created, and one voice's record (nullptr for an unknown handle).
  int CreatedCount() const { return static_cast<int>(_voices.size()); }
  const Voice* Get(int voice) const;
  float MasterVolume() const { return _master; }

 private:
  Voice* At(int voice);
  std::vector<Voice> _voices;
  float _master = 1.0f;
};

}  // namespace engine

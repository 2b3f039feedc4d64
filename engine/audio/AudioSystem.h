// AudioSystem: the engine service that owns the audio backend and the voices. It keeps every
// voice's play state and position itself, advancing them with game time each frame, so a
// non-looping clip stops after its length on every backend, the null one included. Voices given
// back (a destroyed audio source) are reused by the next source, never leaked. Default backend:
// null; front ends install the device one (CreateOpenAlAudioBackend), which falls back to null.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/SlotPool.h"

namespace engine {

class AudioClip;

struct VoiceHandle {
  uint32_t index = 0;  // 0 = none
  uint32_t generation = 0;
  bool IsSet() const { return index != 0; }
  bool operator==(const VoiceHandle&) const = default;
};

class AudioSystem : public Service {
 public:
  explicit AudioSystem(Engine& engine);
  ~AudioSystem() override;

  static AudioSystem& Of();  // the running engine's (created on first use)

  // nullptr installs the null backend. Voices keep their state and are re-created on the new one.
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& Backend() { return *_backend; }

  // A voice given back is gone for good: Play, SetVolume, SetLoop and ReleaseWhenDone through its
  // handle do nothing and are named by validation (StaleHandle); Stop, Pause, Resume, ReleaseVoice
  // and the questions take a stale handle quietly (a finished one-shot is one).
  VoiceHandle AcquireVoice();
  void ReleaseVoice(VoiceHandle voice);  // stops it; the slot goes back to the free list

  void Play(VoiceHandle voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop);
  void Stop(VoiceHandle voice);
  void Pause(VoiceHandle voice);
  void Resume(VoiceHandle voice);
  void SetVolume(VoiceHandle voice, float volume);
  void SetLoop(VoiceHandle voice, bool loop);
  // Give the voice back by itself once its clip ends (one-shots).
  void ReleaseWhenDone(VoiceHandle voice);

  bool IsPlaying(VoiceHandle voice) const;  // started, not finished, not paused
  bool IsPaused(VoiceHandle voice) const;
  double Position(VoiceHandle voice) const;  // seconds into the clip
  bool IsValid(VoiceHandle voice) const { return Find(voice) != nullptr; }

  // How many times each clip has been started with Play, by its file (or its name, for a clip
  // made in code): what a play
  // sounded like, for the runner's report and the page's state.
  const std::map<std::string, int>& ClipStarts() const { return _clipStarts; }

  void SetMasterVolume(float volume);
  float MasterVolume() const { return _masterVolume; }

  size_t VoiceSlotCount() const { return _voices.SlotCount(); }  // slots ever made
  size_t VoicesInUse() const { return _voices.Count(); }

  // Moves every playing voice on by `seconds` of game time (the frame phase calls it).
  void Advance(double seconds);

 private:
  struct Voice {
    int backendVoice = -1;
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    bool loop = false;
    bool playing = false;
    bool paused = false;
    bool releaseWhenDone = false;
    double position = 0.0;
  };
  Voice* Find(VoiceHandle voice);
  const Voice* Find(VoiceHandle voice) const;
  void DestroyBackendVoices();  // of the current device, live and spare

  Engine& _engine;
  int _phaseId = 0;
  std::map<std::string, int> _clipStarts;
  std::unique_ptr<AudioBackend> _backend;
  SlotPool<Voice, VoiceHandle> _voices;
  std::vector<int> _spareBackendVoices;  // of released voices, handed to the next ones
  float _masterVolume = 1.0f;
};

}  // namespace engine

// VeskAudioManager: the scene singleton for sound. Effects play by name from "SE/<name>" either on
// the dedicated effect source or, when overlapping is allowed, on a pool of up to MaxPooledSources
// extra sources that grows on demand and, once full, takes its sources over in turn. One music
// track plays from "BGM/<name>" on the dedicated music source.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "game/core/VeskSingletonBehaviour.h"
#include "game/framework/AssetLoadType.h"

class VeskAudioManager : public VeskSingletonBehaviour<VeskAudioManager> {
 public:
  static constexpr int MaxPooledSources = 20;

  float SeVolume() const { return _seVolume; }
  float BgmVolume() const { return _bgmVolume; }
  engine::AudioSource* SESource() const { return _seSource.Get(); }
  engine::AudioSource* BgmSource() const { return _bgmSource.Get(); }
  // The pool in the order its sources were added, and the last source taken over while all were busy.
  const std::vector<engine::Ref<engine::AudioSource>>& PooledSources() const { return _audioSources; }
  int LastAudioSourceIndex() const { return _lastAudioSourceIndex; }

  // Plays the effect "SE/<seName>"; a name without a clip plays nothing and adds no source.
  void PlaySE(std::string_view seName, bool isLoop, bool canOverlap);
  // Stops the dedicated effect source only; pooled sources play on.
  void StopSE();
  void SetSEVolume(float volume);

  // Starts "BGM/<name>" unless that track is already in the music source (then false).
  bool PlayBGM(std::string_view name, bool isLoop, AssetLoadType loadType);
  void StopBGM();
  void PauseBGM();
  void UnPauseBGM();
  bool IsBGMPlaying() const;
  void SetBgmVolume(float volume);

  // For managers built in code (tests, tools).
  void SetSources(engine::AudioSource* se, engine::AudioSource* bgm) {
    _seSource = se;
    _bgmSource = bgm;
  }

  template <class D>
  static void Describe(D& d) {
    DescribeSingleton(d);
    d.Field("seSource", &VeskAudioManager::_seSource);
    d.Field("bgmSource", &VeskAudioManager::_bgmSource);
  }

 private:
  engine::AudioSource* TakePooledSource();

  std::vector<engine::Ref<engine::AudioSource>> _audioSources;
  int _lastAudioSourceIndex = -1;
  engine::Ref<engine::AudioSource> _seSource;
  engine::Ref<engine::AudioSource> _bgmSource;
  float _seVolume = 1.0f;
  float _bgmVolume = 1.0f;
};

namespace engine {
class TypeRegistry;
}
// Registers VeskAudioManager, so scenes can name it.
void RegisterAudioManagerTypes(engine::TypeRegistry& registry);

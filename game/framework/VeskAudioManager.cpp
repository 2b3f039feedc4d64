// Effect source choice (dedicated, first idle pooled, a new pooled one, or the next one taken
// over) and the music source's track handling.
#include "game/framework/VeskAudioManager.h"

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "game/framework/GlobalResourcesPath.h"
#include "game/framework/VeskResourceCommon.h"

namespace {
// Plays effects and music by turning a name into a folder path, loading the clip and configuring a
// source before starting it. Effects go to the dedicated source or to one from TakePooledSource,
// while music has a single source whose current clip tells which track is loaded. The stored
// volumes are applied on each play, so they also reach sources that were added or set later.
std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string path(folder);
  path += '/';
  path += name;
  return path;
}
}  // namespace

engine::AudioSource* VeskAudioManager::TakePooledSource() {
  // Idle sources are reused first, so the pool grows only when all of its live sources are
  // playing.
  for (auto& pooled : _audioSources)
    if (engine::AudioSource* source = pooled.Get(); source && !source->IsPlaying()) return source;
  if (_audioSources.size() < static_cast<size_t>(MaxPooledSources)) {
    engine::AudioSource* dedicated = _seSource.Get();
    engine::GameObject& carrier = dedicated ? dedicated->GetGameObject() : GetGameObject();
    engine::AudioSource* added = carrier.AddComponent<engine::AudioSource>();
    _audioSources.emplace_back(added);
    return added;
  }
  // The index starts at -1, so the first takeover uses source 0; with 20 sources, 19 wraps back to
  // 0.
  _lastAudioSourceIndex = (_lastAudioSourceIndex + 1) % static_cast<int>(_audioSources.size());
  return _audioSources[static_cast<size_t>(_lastAudioSourceIndex)].Get();
}

void VeskAudioManager::PlaySE(std::string_view seName, bool isLoop, bool canOverlap) {
  std::shared_ptr<engine::AudioClip> clip =
      VeskResourceCommon::LoadAudioClip(JoinPath(GlobalResourcesPath::SE, seName), AssetLoadType::Builtin);
  // Checked before a source is chosen, because choosing may add one to the pool or pick one that
  // is still playing.
  if (!clip) return;
  engine::AudioSource* source = canOverlap ? TakePooledSource() : _seSource.Get();
  if (!source) return;
  source->SetClip(std::move(clip));
  source->SetVolume(_seVolume);
  source->SetLoop(isLoop);
  source->Play();
}

void VeskAudioManager::StopSE() {
  if (engine::AudioSource* source = _seSource.Get()) source->Stop();
}

void VeskAudioManager::SetSEVolume(float volume) {
  _seVolume = volume;
  // Pooled sources already playing keep their old volume; the new one reaches them at their next
  // PlaySE.
  if (engine::AudioSource* source = _seSource.Get()) source->SetVolume(volume);
}

bool VeskAudioManager::PlayBGM(std::string_view name, bool isLoop, AssetLoadType loadType) {
  const std::string path = JoinPath(GlobalResourcesPath::BGM, name);
  // Only the last path part is compared with the clip's name: "a/b" becomes "b", so equal file
  // names in different folders count as the same track.
  const std::string fileName = path.substr(path.find_last_of('/') + 1);
  engine::AudioSource* source = _bgmSource.Get();
  // The test looks at the clip, not at playback, so a paused or finished track is not restarted by
  // asking for it again.
  if (source && source->Clip() && source->Clip()->Name() == fileName) return false;
  std::shared_ptr<engine::AudioClip> clip = VeskResourceCommon::LoadAudioClip(path, loadType);
  if (!source) return true;
  source->SetClip(std::move(clip));
  source->SetVolume(_bgmVolume);
  source->SetLoop(isLoop);
  source->Play();
  return true;
}

void VeskAudioManager::StopBGM() {
  if (engine::AudioSource* source = _bgmSource.Get()) {
    source->Stop();
    // Without clearing the clip, PlayBGM would take the stopped track as still loaded and refuse
    // to start it.
    source->SetClip(nullptr);
  }
}

void VeskAudioManager::PauseBGM() {
  if (engine::AudioSource* source = _bgmSource.Get()) source->Pause();
}

void VeskAudioManager::UnPauseBGM() {
  if (engine::AudioSource* source = _bgmSource.Get()) source->UnPause();
}

bool VeskAudioManager::IsBGMPlaying() const {
  engine::AudioSource* source = _bgmSource.Get();
  return source && source->IsPlaying();
}

void VeskAudioManager::SetBgmVolume(float volume) {
  _bgmVolume = volume;
  if (engine::AudioSource* source = _bgmSource.Get()) source->SetVolume(volume);
}

void RegisterAudioManagerTypes(engine::TypeRegistry& registry) {
  registry.Component<VeskAudioManager>("VeskAudioManager");
}

// VeskResourceCommon: typed loads over the running engine's asset database.
#include "game/framework/VeskResourceCommon.h"

// Serves assets by path from the running engine, looking the database up again on every load, so
// nothing is held over when the engine changes. The typed loaders all pass through the header's
// Load template, which turns an absent engine into nullptr. The untyped Load probes that same
// template kind by kind.
engine::AssetDatabase* VeskResourceCommon::Database() {
  engine::Engine* running = engine::Engine::CurrentOrNull();
  return running ? &running->GetService<engine::AssetDatabase>() : nullptr;
}

namespace {

template <class T>
bool TryAs(std::string_view path, AssetLoadType loadType, LoadedAsset& out) {
  if (auto asset = VeskResourceCommon::Load<T>(path, loadType)) {
    // The tag must name exactly the T that was loaded: LoadedAsset::As compares it before casting
    // the untyped pointer back.
    out.type = std::type_index(typeid(T));
    out.asset = std::move(asset);
    return true;
  }
  return false;
}

}  // namespace

LoadedAsset VeskResourceCommon::Load(std::string_view path, AssetLoadType loadType) {
  LoadedAsset out;
  // The || chain stops at the first kind that loads, so the order decides the result. For a text
  // asset the first four probes fail and leave `out` untouched; if all five fail it stays void and
  // empty.
  TryAs<engine::Prefab>(path, loadType, out) || TryAs<engine::Material>(path, loadType, out) ||
      TryAs<engine::Mesh>(path, loadType, out) || TryAs<engine::AudioClip>(path, loadType, out) ||
      TryAs<TextAsset>(path, loadType, out);
  return out;
}

std::shared_ptr<engine::Prefab> VeskResourceCommon::LoadPrefab(std::string_view path, AssetLoadType loadType) {
  return Load<engine::Prefab>(path, loadType);
}
std::shared_ptr<engine::Material> VeskResourceCommon::LoadMaterial(std::string_view path, AssetLoadType loadType) {
  return Load<engine::Material>(path, loadType);
}
std::shared_ptr<engine::Mesh> VeskResourceCommon::LoadMesh(std::string_view path, AssetLoadType loadType) {
  return Load<engine::Mesh>(path, loadType);
}
std::shared_ptr<engine::AudioClip> VeskResourceCommon::LoadAudioClip(std::string_view path, AssetLoadType loadType) {
  return Load<engine::AudioClip>(path, loadType);
}
std::shared_ptr<TextAsset> VeskResourceCommon::LoadTextAsset(std::string_view path, AssetLoadType loadType) {
  return Load<TextAsset>(path, loadType);
}

// VeskResourceCommon: typed loads over the running engine's asset database.
#include "game/framework/VeskResourceCommon.h"

// Serves typed loads from the asset database of the engine running at the moment of the call. The
// database is looked up afresh each time, so no pointer is kept past an engine's life, and without
// an engine the loads give null or an empty list. Loaders such as LoadMesh only pick the type for
// the header's Load template, while the sprite and animator-controller loaders also share one
// process-wide error text, which each clears first.
engine::AssetDatabase* VeskResourceCommon::Database() {
  engine::Engine* running = engine::Engine::CurrentOrNull();
  return running ? &running->Of<engine::AssetDatabase>() : nullptr;
}

namespace {

// Writes to `out` only on success, so a failed try leaves it untouched for the next kind. The type
// is stored beside the pointer because shared_ptr<void> no longer tells it, and LoadedAsset::As
// compares it before casting back.
template <class T>
bool TryAs(std::string_view path, AssetLoadType loadType, LoadedAsset& out) {
  if (auto asset = VeskResourceCommon::Load<T>(path, loadType)) {
    out.type = std::type_index(typeid(T));
    out.asset = std::move(asset);
    return true;
  }
  return false;
}

}  // namespace

LoadedAsset VeskResourceCommon::Load(std::string_view path, AssetLoadType loadType) {
  LoadedAsset out;
  // The || chain stops at the first kind that loads: for a mesh, the prefab and material tries
  // fail, the mesh try succeeds and the audio clip is never tried. If all fail, `out` keeps type
  // void and a null asset and tests false. Sprites are not among the kinds tried.
  TryAs<engine::Prefab>(path, loadType, out) || TryAs<engine::Material>(path, loadType, out) ||
      TryAs<engine::Mesh>(path, loadType, out) || TryAs<engine::AudioClip>(path, loadType, out) ||
      TryAs<TextAsset>(path, loadType, out) || TryAs<engine::Texture2D>(path, loadType, out) ||
      TryAs<engine::Font>(path, loadType, out) || TryAs<engine::AnimatorController>(path, loadType, out);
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
std::shared_ptr<engine::Texture2D> VeskResourceCommon::LoadTexture(std::string_view path, AssetLoadType loadType) {
  auto texture = Load<engine::Texture2D>(path, loadType);
  // A texture that already has a path keeps it; only an empty one is filled in.
  if (texture && texture->Path().empty()) texture->SetPath(std::string(path));
  return texture;
}
std::shared_ptr<engine::Texture2D> VeskResourceCommon::LoadTexture2D(std::string_view path, AssetLoadType loadType) {
  return LoadTexture(path, loadType);
}
std::shared_ptr<engine::Font> VeskResourceCommon::LoadFont(std::string_view path, AssetLoadType loadType) {
  return Load<engine::Font>(path, loadType);
}

namespace {
std::string& LoadError() {
  static std::string error;
  return error;
}
}  // namespace

// Gives a reference to the shared text, which the next sprite or controller load clears; copy it
// if it must last longer.
const std::string& VeskResourceCommon::LastLoadError() { return LoadError(); }

std::shared_ptr<engine::AnimatorController> VeskResourceCommon::LoadAnimatorController(std::string_view path,
                                                                                      AssetLoadType loadType) {
  (void)loadType;  // every load type is served from the built-in assets
  // Cleared before the database check, so an older message cannot be taken for this load's; with
  // no engine running, the result is null and the text stays empty.
  LoadError().clear();
  engine::AssetDatabase* database = Database();
  if (!database) return nullptr;
  auto controller = database->LoadChecked<engine::AnimatorController>(path);
  if (!controller) {
    LoadError() = controller.ErrorMessage();
    return nullptr;
  }
  return controller.Value();
}

std::shared_ptr<engine::Sprite> VeskResourceCommon::LoadSprite(std::string_view path, AssetLoadType loadType) {
  (void)loadType;  // every load type is served from the built-in assets
  LoadError().clear();
  engine::AssetDatabase* database = Database();
  if (!database) return nullptr;
  auto sprite = engine::LoadSprite(*database, path);
  if (!sprite) {
    LoadError() = sprite.ErrorMessage();
    return nullptr;
  }
  return sprite.Value();
}

std::vector<std::shared_ptr<engine::Sprite>> VeskResourceCommon::LoadSpriteAll(std::string_view path,
                                                                             AssetLoadType loadType) {
  (void)loadType;
  LoadError().clear();
  engine::AssetDatabase* database = Database();
  if (!database) return {};
  // The shared text is passed by address, so a message can come back beside the list.
  return engine::LoadSpriteAll(*database, path, &LoadError());
}

// Only builds the text; it does not check whether the asset exists, which is left to the caller.
std::string VeskResourceCommon::MissingSpriteText(std::string_view path, AssetLoadType loadType) {
  return std::string(path) + "\xE3\x81\x8C\xE3\x81\x82\xE3\x82\x8A\xE3\x81\xBE\xE3\x81\x9B\xE3\x82\x93\n(" +
         std::string(engine::EnumToString(loadType)) + ")";
}

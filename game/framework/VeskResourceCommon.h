// VeskResourceCommon: loading assets by path (relative to the built-in asset root, without
// extension) through the running engine's asset database. The load type names where an asset
// should come from, but every load is served from the built-in assets; a missing asset, or one of
// another type, gives nullptr silently. The kinds offered: templates, materials, meshes, audio
// clips, text, textures (PNG), sprites (a texture's rectangle, or a whole texture), sprite sheets,
// fonts and animator controllers.
#pragma once

#include <memory>
#include <string_view>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/Font.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "game/framework/AssetLoadType.h"
#include "game/framework/TextAsset.h"

// An asset of whichever kind the path holds.
struct LoadedAsset {
  std::type_index type = std::type_index(typeid(void));
  std::shared_ptr<void> asset;

  explicit operator bool() const { return asset != nullptr; }
  template <class T>
  std::shared_ptr<T> As() const {
    if (type != std::type_index(typeid(T))) return nullptr;
    return std::static_pointer_cast<T>(asset);
  }
};

// What an asynchronous built-in load hands back. Loads finish at once, so the request is done
// when it is returned.
template <class T>
struct BuiltinLoadRequest {
  std::shared_ptr<T> asset;
  bool IsDone() const { return true; }
};

class VeskResourceCommon {
 public:
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path, AssetLoadType loadType) {
    (void)loadType;  // every load type is served from the built-in assets
    engine::AssetDatabase* database = Database();
    return database ? database->Load<T>(path) : nullptr;
  }
  // The asset at `path` as the first kind (template, material, mesh, audio clip, text, texture,
  // font, animator controller) it loads as.
  static LoadedAsset Load(std::string_view path, AssetLoadType loadType);

  template <class T>
  static BuiltinLoadRequest<T> LoadAsyncFromBuiltin(std::string_view path) {
    return {Load<T>(path, AssetLoadType::Builtin)};
  }

  static std::shared_ptr<engine::Prefab> LoadPrefab(std::string_view path, AssetLoadType loadType);
  static std::shared_ptr<engine::Material> LoadMaterial(std::string_view path, AssetLoadType loadType);
  static std::shared_ptr<engine::Mesh> LoadMesh(std::string_view path, AssetLoadType loadType);
  static std::shared_ptr<engine::AudioClip> LoadAudioClip(std::string_view path, AssetLoadType loadType);
  static std::shared_ptr<TextAsset> LoadTextAsset(std::string_view path, AssetLoadType loadType);
  static std::shared_ptr<engine::Texture2D> LoadTexture(std::string_view path, AssetLoadType loadType);
  static std::shared_ptr<engine::Texture2D> LoadTexture2D(std::string_view path, AssetLoadType loadType);
  static std::shared_ptr<engine::Font> LoadFont(std::string_view path, AssetLoadType loadType);
  // An animator controller asset; none when missing or broken (reported through LastLoadError).
  static std::shared_ptr<engine::AnimatorController> LoadAnimatorController(std::string_view path,
                                                                            AssetLoadType loadType);
  // A sprite document or a whole texture; none when missing or broken (broken ones are reported
  // through LastLoadError, never logged).
  static std::shared_ptr<engine::Sprite> LoadSprite(std::string_view path, AssetLoadType loadType);
  // Every sprite at `path` (a sheet's in order); empty when the path holds none.
  static std::vector<std::shared_ptr<engine::Sprite>> LoadSpriteAll(std::string_view path, AssetLoadType loadType);
  // Why the last sprite or animator-controller load gave none ("" when it gave one).
  static const std::string& LastLoadError();
  // The text shown in place of sprites that cannot be loaded at all: the path, "がありません\n(",
  // the load type's name and ")".
  static std::string MissingSpriteText(std::string_view path, AssetLoadType loadType);

 private:
  // The running engine's database, or nullptr when no engine runs.
  static engine::AssetDatabase* Database();
};

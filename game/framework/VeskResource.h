// VeskResource: the second loader front over the same built-in asset loading as
// VeskResourceCommon (typed, by path, nullptr for a missing or mistyped asset).
#pragma once

#include "game/framework/VeskResourceCommon.h"

// Passes every load on to VeskResourceCommon and holds no state of its own, so both fronts give
// the same results. Prefabs, materials, audio clips and text assets go through the Load template
// here; textures, sprites, fonts and animator controllers call the named functions there, some of
// which do more than a typed load. The message of a failed sprite or controller load is therefore
// read through VeskResourceCommon::LastLoadError.
class VeskResource {
 public:
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path, AssetLoadType loadType) {
    return VeskResourceCommon::Load<T>(path, loadType);
  }
  static std::shared_ptr<engine::Prefab> LoadPrefab(std::string_view path, AssetLoadType loadType) {
    return Load<engine::Prefab>(path, loadType);
  }
  static std::shared_ptr<engine::Material> LoadMaterial(std::string_view path, AssetLoadType loadType) {
    return Load<engine::Material>(path, loadType);
  }
  static std::shared_ptr<engine::AudioClip> LoadAudioClip(std::string_view path, AssetLoadType loadType) {
    return Load<engine::AudioClip>(path, loadType);
  }
  static std::shared_ptr<engine::Texture2D> LoadTexture(std::string_view path, AssetLoadType loadType) {
    // Differs from Load<engine::Texture2D>: the common function also gives a texture whose path is
    // empty the path it was loaded by.
    return VeskResourceCommon::LoadTexture(path, loadType);
  }
  static std::shared_ptr<engine::Sprite> LoadSprite(std::string_view path, AssetLoadType loadType) {
    return VeskResourceCommon::LoadSprite(path, loadType);
  }
  static std::shared_ptr<engine::Font> LoadFont(std::string_view path, AssetLoadType loadType) {
    return VeskResourceCommon::LoadFont(path, loadType);
  }
  static std::shared_ptr<engine::AnimatorController> LoadAnimatorController(std::string_view path,
                                                                            AssetLoadType loadType) {
    return VeskResourceCommon::LoadAnimatorController(path, loadType);
  }
  static std::shared_ptr<TextAsset> LoadTextAsset(std::string_view path, AssetLoadType loadType) {
    return Load<TextAsset>(path, loadType);
  }
};

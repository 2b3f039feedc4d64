// ResourcesData: a scene component that only carries the framework's folder-name constants.
#pragma once

#include <string_view>

#include "engine/core/Component.h"

// Offers compile-time folder names and adds no state or behaviour to the object that carries it.
class ResourcesData : public engine::Component {
 public:
  static constexpr std::string_view AssetBundlePath = "AssetBundle";
  static constexpr std::string_view BuildInPath = "BuildIn";
  static constexpr std::string_view EncryptPath = "Encrypt";
  static constexpr std::string_view WorkSpace = "WorkSpace";
  // The nested paths have no trailing slash, so whoever appends an asset name must add the
  // separator.
  static constexpr std::string_view PopupPath = "Prefabs/Popup";
  static constexpr std::string_view SkinPath = "Prefabs/Skin";
  static constexpr std::string_view StagePath = "Prefabs/Stage";
  static constexpr std::string_view BgPath = "Prefabs/Bg";
  static constexpr std::string_view Debug = "Prefabs/Debug";
  static constexpr std::string_view InGame = "Prefabs/InGame";
  static constexpr std::string_view UIPath = "Prefabs/Ui";
  static constexpr std::string_view MaterialPath = "Materials";
  static constexpr std::string_view SkinThumbPath = "Sprites/Skin";
  static constexpr std::string_view MISUC = "Musics";
  static constexpr std::string_view NOTES_DATA = "Notes";
  // SE and BGM repeat values of GlobalResourcesPath, which is the set VeskAudioManager joins with
  // clip names; changing them here does not redirect its loads.
  static constexpr std::string_view SE = "SE";
  static constexpr std::string_view BGM = "BGM";
};

// GlobalResourcesPath: the built-in asset folders the framework joins with asset names
// ("SE" + "/" + clip name).
#pragma once

#include <string_view>

struct GlobalResourcesPath {
  static constexpr std::string_view SE = "SE";
  static constexpr std::string_view BGM = "BGM";
  static constexpr std::string_view Prefabs = "Prefabs";
  static constexpr std::string_view Materials = "Materials";
  static constexpr std::string_view Sprites = "Sprites";
};

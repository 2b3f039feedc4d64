// AssetLoadType: where a load asks its asset to come from. Every load is served from the built-in
// assets by path whatever the type says; downloaded bundles and encrypted assets have no loader.
#pragma once

#include "engine/assets/EnumTraits.h"

enum class AssetLoadType { DL = 0, Builtin = 1, BuiltInEncrypt = 2 };

template <>
struct engine::EnumTraits<AssetLoadType> {
  static constexpr engine::EnumName<AssetLoadType> names[] = {
      {AssetLoadType::DL, "DL"}, {AssetLoadType::Builtin, "Builtin"}, {AssetLoadType::BuiltInEncrypt, "BuiltInEncrypt"}};
};

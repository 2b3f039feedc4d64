// The kinds of haptic feedback the game can ask for.
#pragma once

#include "engine/assets/EnumTraits.h"

enum class VibrateType { Heavy = 0, Medium = 1, Selection = 2 };

template <>
struct engine::EnumTraits<VibrateType> {
  static constexpr engine::EnumName<VibrateType> names[] = {
      {VibrateType::Heavy, "Heavy"}, {VibrateType::Medium, "Medium"}, {VibrateType::Selection, "Selection"}};
};

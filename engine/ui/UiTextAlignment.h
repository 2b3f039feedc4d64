// Where a UI text sits inside its rectangle, with the names used in scene documents.
#pragma once

#include "engine/assets/Describe.h"
#define SNOWROLL_UI_ENUM_NAMES 1

namespace engine {

enum class UiTextAlignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

#ifdef SNOWROLL_UI_ENUM_NAMES
template <>
struct EnumTraits<UiTextAlignment> {
  static constexpr EnumName<UiTextAlignment> names[] = {
      {UiTextAlignment::UpperLeft, "UpperLeft"},     {UiTextAlignment::UpperCenter, "UpperCenter"},
      {UiTextAlignment::UpperRight, "UpperRight"},   {UiTextAlignment::MiddleLeft, "MiddleLeft"},
      {UiTextAlignment::MiddleCenter, "MiddleCenter"}, {UiTextAlignment::MiddleRight, "MiddleRight"},
      {UiTextAlignment::LowerLeft, "LowerLeft"},     {UiTextAlignment::LowerCenter, "LowerCenter"},
      {UiTextAlignment::LowerRight, "LowerRight"}};
};
#endif

}  // namespace engine

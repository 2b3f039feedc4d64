// Kinds of the stage's objects: which gimmick a field segment carries, what follows it, and which
// water effect the goal run asks for. Their users give them meaning.
#pragma once

#include "engine/assets/EnumTraits.h"

enum class GimmickType { None = 0, Bridge = 1 };
enum class AfterGimmickType { None = 0 };
enum class GoalEffectType { WaterFall = 0, WaterBubble = 1 };

template <>
struct engine::EnumTraits<GimmickType> {
  static constexpr engine::EnumName<GimmickType> names[] = {{GimmickType::None, "None"},
                                                            {GimmickType::Bridge, "Bridge"}};
};
template <>
struct engine::EnumTraits<AfterGimmickType> {
  static constexpr engine::EnumName<AfterGimmickType> names[] = {{AfterGimmickType::None, "None"}};
};
template <>
struct engine::EnumTraits<GoalEffectType> {
  static constexpr engine::EnumName<GoalEffectType> names[] = {{GoalEffectType::WaterFall, "WaterFall"},
                                                               {GoalEffectType::WaterBubble, "WaterBubble"}};
};

// CharaStateType: the behaviour states a character can be in; the character's state machine
// switches its active state object on them.
#pragma once

#include "engine/assets/EnumTraits.h"

enum class CharaStateType { Ready = 0, Normal = 1, Bridge = 2, Battle = 3, Goal = 4 };

template <>
struct engine::EnumTraits<CharaStateType> {
  static constexpr engine::EnumName<CharaStateType> names[] = {{CharaStateType::Ready, "Ready"},
                                                               {CharaStateType::Normal, "Normal"},
                                                               {CharaStateType::Bridge, "Bridge"},
                                                               {CharaStateType::Battle, "Battle"},
                                                               {CharaStateType::Goal, "Goal"}};
};

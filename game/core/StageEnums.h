// Enumerations a stage description is written in. The names of FieldName, GoalName and
// BattleFieldName are parts of template paths ("Prefabs/Field/Normal_20x15"), so they are spelled
// exactly as the data files and asset folders spell them.
#pragma once

#include "engine/assets/EnumTraits.h"

// Pairs the enumerators a stage description uses with their text names, through one
// engine::EnumTraits specialisation per enum. StageData.h takes these enums as field types and
// picks its defaults from them. The compiler does not check the tables against the enums, so a new
// enumerator needs its own row added by hand.
enum class FieldName { Normal_20x15 = 0, Snow_01 = 1, Dirt_01 = 2 };
enum class GimmickName { NormalBrigde = 0 };
// The values are written out, so reordering the enumerators does not change their numbers.
enum class GimmickSizeType { None = 0, S = 1, M = 2, L = 3 };
enum class AfterGimmickName { None = 0 };
enum class BgName { BlueSea = 0 };
enum class SkyboxName { BlueSky = 0 };
enum class GoalName { NormalGoal = 0 };
enum class GoalGimmickName { Normal = 0 };
enum class BattleFieldName { NormalBattleField = 0 };

// A specialisation must be declared before anything uses the traits of that enum, which is why it
// sits in the same header.
template <>
struct engine::EnumTraits<FieldName> {
  // A static constexpr member is implicitly inline, so several source files can include this table
  // without duplicate definitions. The array length comes from the rows, three here.
  static constexpr engine::EnumName<FieldName> names[] = {
      {FieldName::Normal_20x15, "Normal_20x15"}, {FieldName::Snow_01, "Snow_01"}, {FieldName::Dirt_01, "Dirt_01"}};
};
template <>
struct engine::EnumTraits<GimmickName> {
  // The text matches the enumerator letter for letter; changing only one of them breaks that
  // match.
  static constexpr engine::EnumName<GimmickName> names[] = {{GimmickName::NormalBrigde, "NormalBrigde"}};
};
template <>
struct engine::EnumTraits<GimmickSizeType> {
  static constexpr engine::EnumName<GimmickSizeType> names[] = {{GimmickSizeType::None, "None"},
                                                                {GimmickSizeType::S, "S"},
                                                                {GimmickSizeType::M, "M"},
                                                                {GimmickSizeType::L, "L"}};
};
template <>
struct engine::EnumTraits<AfterGimmickName> {
  static constexpr engine::EnumName<AfterGimmickName> names[] = {{AfterGimmickName::None, "None"}};
};
template <>
struct engine::EnumTraits<BgName> {
  static constexpr engine::EnumName<BgName> names[] = {{BgName::BlueSea, "BlueSea"}};
};
template <>
struct engine::EnumTraits<SkyboxName> {
  static constexpr engine::EnumName<SkyboxName> names[] = {{SkyboxName::BlueSky, "BlueSky"}};
};
template <>
struct engine::EnumTraits<GoalName> {
  static constexpr engine::EnumName<GoalName> names[] = {{GoalName::NormalGoal, "NormalGoal"}};
};
template <>
struct engine::EnumTraits<GoalGimmickName> {
  static constexpr engine::EnumName<GoalGimmickName> names[] = {{GoalGimmickName::Normal, "Normal"}};
};
template <>
struct engine::EnumTraits<BattleFieldName> {
  static constexpr engine::EnumName<BattleFieldName> names[] = {
      {BattleFieldName::NormalBattleField, "NormalBattleField"}};
};

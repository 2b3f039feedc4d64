// StageData: the description of one stage — background, goal, arena, how blocks are placed, and
// one content entry per field segment in running order. The stage manager lays the run out from it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Limits.h"
#include "game/core/StageEnums.h"

struct StageContentData {
  ::FieldName FieldName = ::FieldName::Normal_20x15;
  ::GimmickName GimmickName = ::GimmickName::NormalBrigde;
  GimmickSizeType GimmickSize = GimmickSizeType::None;
  ::AfterGimmickName AfterGimmickName = ::AfterGimmickName::None;

  template <class D>
  static void Describe(D& d) {
    d.Field("FieldName", &StageContentData::FieldName);
    d.Field("GimmickName", &StageContentData::GimmickName);
    d.Field("GimmickSize", &StageContentData::GimmickSize);
    d.Field("AfterGimmickName", &StageContentData::AfterGimmickName);
  }
};

struct BgData {
  BgName Name = BgName::BlueSea;
  SkyboxName Skybox = SkyboxName::BlueSky;

  template <class D>
  static void Describe(D& d) {
    d.Field("Name", &BgData::Name);
    d.Field("Skybox", &BgData::Skybox);
  }
};

struct GoalData {
  ::GoalName GoalName = ::GoalName::NormalGoal;
  GoalGimmickName GimmickName = GoalGimmickName::Normal;

  template <class D>
  static void Describe(D& d) {
    d.Field("GoalName", &GoalData::GoalName);
    d.Field("GimmickName", &GoalData::GimmickName);
  }
};

struct BattleData {
  BattleFieldName FieldName = BattleFieldName::NormalBattleField;
  // True: the run ends in the arena with the match, and no goal gate is placed behind the last
  // field. False: the run ends at the goal gate and the arena is never entered in normal play.
  bool IsBattleStage = false;

  template <class D>
  static void Describe(D& d) {
    d.Field("FieldName", &BattleData::FieldName);
    d.Field("IsBattleStage", &BattleData::IsBattleStage);
  }
};

// How blocks are placed on every field of the stage.
struct FieldSettingData {
  int BlockOrderSeed = 0;
  bool IsFieldBlockRandom = false;
  bool IsFieldBlockPositionRandom = false;
  glm::vec3 PositionRandomValue{2.0f, 0.0f, 2.0f};  // largest offset per axis
  std::string BlockPrefabPath = "Prefabs/Item/FieldBlock";
  // With random kinds: every n-th block of the grid (in grid order) is of the first, plain kind
  // instead of its drawn one (the draw is still made); 0 or less: none.
  int PlainBlockEvery = 0;
  int BlockLevelBonus = 0;  // added to the level of every generated block above level 0

  template <class D>
  static void Describe(D& d) {
    d.Field("BlockOrderSeed", &FieldSettingData::BlockOrderSeed);
    d.Field("IsFieldBlockRandom", &FieldSettingData::IsFieldBlockRandom);
    d.Field("IsFieldBlockPositionRandom", &FieldSettingData::IsFieldBlockPositionRandom);
    d.Field("PositionRandomValue", &FieldSettingData::PositionRandomValue).Range(0, engine::Limits::kMaxDistance, "metres");
    d.Field("BlockPrefabPath", &FieldSettingData::BlockPrefabPath);
    d.Field("PlainBlockEvery", &FieldSettingData::PlainBlockEvery);
    d.Field("BlockLevelBonus", &FieldSettingData::BlockLevelBonus);
  }
};

struct StageData {
  BgData Bg;
  GoalData Goal;
  BattleData Battle;
  FieldSettingData Setting;
  std::vector<StageContentData> Contents;  // one per field segment, in running order

  template <class D>
  static void Describe(D& d) {
    d.Field("Bg", &StageData::Bg);
    d.Field("Goal", &StageData::Goal);
    d.Field("Battle", &StageData::Battle);
    d.Field("Setting", &StageData::Setting);
    d.Field("Contents", &StageData::Contents);
  }
  // A loaded stage has fields to play on, and no more than the layout can hold (the stage list's
  // entries keep the same rule).
  static std::string Validate(const StageData& data) { return ValidateContents(data.Contents); }
  static std::string ValidateContents(const std::vector<StageContentData>& contents) {
    if (contents.empty()) return "member 'Contents': the stage has no fields (a play needs at least one)";
    if (static_cast<int64_t>(contents.size()) > engine::Limits::kMaxStageFields)
      return "member 'Contents': " + std::to_string(contents.size()) + " fields, above the limit of " +
             std::to_string(engine::Limits::kMaxStageFields) + " (Limits::kMaxStageFields)";
    return {};
  }
};

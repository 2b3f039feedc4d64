// Parameter: the scene singleton that hands out every tuning asset (Parameter::I()->General() ...).
// Its fields are editor-set asset references, named in scene files exactly as below
// ({"type": "Parameter", "_general": "Data/GeneralData", ...}). A property reads nullptr while its
// asset is not set.
#pragma once

#include <memory>

#include "game/core/CameraData.h"
#include "game/core/CharaParamData.h"
#include "game/core/CharaTypeData.h"
#include "game/core/GeneralData.h"
#include "game/core/GoalSceneData.h"
#include "game/core/StageData.h"
#include "game/core/StageListData.h"
#include "game/core/VeskSingletonBehaviour.h"

class Parameter : public VeskSingletonBehaviour<Parameter> {
 public:
  const GeneralData* General() const { return _general.get(); }
  const CharaTypeData* CharaType() const { return _charaType.get(); }
  const CharaParamData* Charas() const { return _charas.get(); }
  const StageData* Stage() const { return _stage.get(); }
  // The run of stages the stage number walks through (nullptr: only the stage above).
  const StageListData* StageList() const { return _stageList.get(); }
  const ::GoalSceneData* GoalSceneData() const { return _goalSceneData.get(); }

  // For code that builds a scene by hand (tests, tools); scenes set the fields from their file.
  void SetGeneral(std::shared_ptr<GeneralData> data) { _general = std::move(data); }
  void SetCharaType(std::shared_ptr<CharaTypeData> data) { _charaType = std::move(data); }
  void SetCharas(std::shared_ptr<CharaParamData> data) { _charas = std::move(data); }
  void SetStage(std::shared_ptr<StageData> data) { _stage = std::move(data); }
  void SetStageList(std::shared_ptr<StageListData> data) { _stageList = std::move(data); }
  void SetGoalSceneData(std::shared_ptr<::GoalSceneData> data) { _goalSceneData = std::move(data); }

  template <class D>
  static void Describe(D& d) {
    DescribeSingleton(d);
    d.Field("_general", &Parameter::_general);
    d.Field("_charaType", &Parameter::_charaType);
    d.Field("_charas", &Parameter::_charas);
    d.Field("_stage", &Parameter::_stage);
    d.Field("_stageList", &Parameter::_stageList);
    d.Field("_goalSceneData", &Parameter::_goalSceneData);
  }

 private:
  std::shared_ptr<GeneralData> _general;
  std::shared_ptr<CharaTypeData> _charaType;
  std::shared_ptr<CharaParamData> _charas;
  std::shared_ptr<StageData> _stage;
  std::shared_ptr<StageListData> _stageList;
  std::shared_ptr<::GoalSceneData> _goalSceneData;
};

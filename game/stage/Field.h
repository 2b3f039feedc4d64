// Field: one segment of the run. Init computes the rectangle open to the running character (a
// margin inside each side edge, no bound behind, the far edge ahead), lays out the field's blocks
// and hands every gimmick standing in the field (its bridge) to the first character.
#pragma once

#include <limits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Result.h"
#include "engine/core/Transform.h"
#include "game/core/StageData.h"
#include "game/stage/FieldBlockContainer.h"
#include "game/stage/StageObject.h"

class Field : public StageObject {
 public:
  static constexpr float MOVEABLE_AREA_SIZE_DIFF = 2.0f;

  float MinX() const { return _minX; }
  float MaxX() const { return _maxX; }
  float MinZ() const { return _minZ; }
  float MaxZ() const { return _maxZ; }
  engine::Transform* FocusCameraTargetAtStart() const { return _focusCameraTargetAtStart.Get(); }
  FieldBlockContainer* BlockContainer() const { return _blockContainer.Get(); }

  // Bounds from the field's current world position, then the template's blocks to charaIds[0],
  // then the generated grid, then every gimmick under the field initialised for charaIds[0].
  // An empty charaIds or a block template that does not exist is an error.
  engine::Status Init(const FieldSettingData& data, const std::vector<int>& charaIds);
  // Switches the field's object off, with its blocks and gimmicks.
  void EnterBattle();

  // For fields built in code (tests, tools).
  void SetBlockContainer(FieldBlockContainer* container);
  void SetFocusCameraTargetAtStart(engine::Transform* target) { _focusCameraTargetAtStart = target; }

  template <class D>
  static void Describe(D& d) {
    StageObject::Describe(d);
    d.Field("_blockContainer", &Field::_blockContainer);
    d.Field("_focusCameraTargetAtStart", &Field::_focusCameraTargetAtStart);
  }

 private:
  engine::Ref<FieldBlockContainer> _blockContainer;
  engine::Ref<engine::Transform> _focusCameraTargetAtStart;
  float _minX = 0.0f;
  float _maxX = 0.0f;
  float _minZ = 0.0f;
  float _maxZ = 0.0f;
};


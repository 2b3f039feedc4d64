// NormalState: the character running on a field. It turns toward the input direction at the
// general turning speed and runs at its level's speed, held inside the current field's movable
// rectangle at the field's height; it rolls the snowball, earns score for distance covered, picks
// up the blocks it may take and steps onto its own bridge.
#pragma once

#include <glm/glm.hpp>

#include "game/core/BaseState.h"

class FieldBlock;
class BaseGimmick;
class Field;

class NormalState : public BaseState {
 public:
  void OnStart() override;
  void OnUpdate(glm::vec2 dir) override;
  void OnFrameUpdate() override;
  void OnEnter(engine::Collider& c) override;

  // Distance covered since the last move-score award (for tests and tools).
  float ElaspDistance() const { return _elaspDistance; }

 private:
  void Move(glm::vec2 dir);
  void PickBlock(FieldBlock* block);
  void EnterGimmick(BaseGimmick* gimmick);
  void CountElaspDistance();
  // Back onto the unfinished bridge of this field it stepped off: walking forward past the start
  // point again (still inside the start trigger, which only tells of entering) crosses it again.
  bool ReturnToBridge(const Field& field, float z);

  float _elaspDistance = 0.0f;
  glm::vec3 _prevPos{0.0f};
};

// FieldBlock: one snow block on a field. It belongs to one character and needs a character level to
// be taken (the running state decides); once taken it shrinks away, plays the pickup sound and is
// destroyed. Its object also carries the block's trigger collider, tagged "Block".
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/TweenHandle.h"

class FieldBlock : public engine::Component {
 public:
  int Level() const { return _level; }
  int CharaId() const { return _charaId; }
  bool IsPickedUp() const { return _isPickedUp; }
  bool TrailEnabled() const { return _trailEnabled; }
  engine::Transform* SnowBall() const { return _snowBall.Get(); }
  const std::vector<engine::Ref<engine::TrailRenderer>>& Trails() const { return _trails; }

  // Hands the block to `charaId`, switches its trails off and turns its decorative snowball to a
  // random orientation (one draw of the global generator, only when there is a snowball).
  void Init(int charaId);
  // Starts taking the block; the pickup shrink uses neither argument.
  void PickUpBlock(engine::Transform* charaTransform, float charaSize);

  // For blocks built in code (tests, tools).
  void SetLevel(int level) { _level = level; }
  void SetSnowBall(engine::Transform* snowBall) { _snowBall = snowBall; }

  template <class D>
  static void Describe(D& d) {
    d.Field("_level", &FieldBlock::_level);
    d.Field("_trailEnabled", &FieldBlock::_trailEnabled);
    d.Field("_snowBall", &FieldBlock::_snowBall);
  }

 private:
  void CompletePickUp();

  int _level = 0;
  bool _trailEnabled = true;
  engine::Ref<engine::Transform> _snowBall;
  int _charaId = 0;
  bool _isPickedUp = false;
  std::vector<engine::Ref<engine::TrailRenderer>> _trails;
  engine::TweenHandle _shrink;
};

// FieldBlock: one snow block on a field. It belongs to one character and needs a character level to
// be taken (the running state decides); once taken it shrinks away, plays the pickup sound and is
// destroyed. Its object also carries the block's trigger collider, tagged "Block".
#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <vector>

#include "engine/core/Limits.h"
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

  // How the block reads to the player: a block the player cannot take now is drawn see-through in
  // `lockedBody` (its own colour, faded) and without its snowball; an open block looks as
  // authored. The body is the first mesh renderer below the block that is not part of its
  // snowball.
  void ShowLocked(bool locked, const std::shared_ptr<engine::Material>& lockedBody);
  bool ShowsLocked() const { return _showsLocked; }
  // The body's authored material (null when the block has no body).
  std::shared_ptr<engine::Material> OpenMaterial();
  // The middle of the body's top face in the world (the block's own position without a body).
  glm::vec3 TopPosition();

  // For blocks built in code (tests, tools).
  void SetLevel(int level) { _level = level; }
  void SetSnowBall(engine::Transform* snowBall) { _snowBall = snowBall; }

  template <class D>
  static void Describe(D& d) {
    d.Field("_level", &FieldBlock::_level).Range(0, engine::Limits::kMaxLevel);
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

  engine::MeshRenderer* Body();
  engine::Ref<engine::MeshRenderer> _body;
  std::shared_ptr<engine::Material> _openMaterial;
  bool _bodyLookedUp = false;
  bool _showsLocked = false;
};

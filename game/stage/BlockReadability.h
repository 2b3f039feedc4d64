// BlockReadability: lets the player see at a glance which blocks they can pick up now. Blocks of
// another owner, or of a level above the player's, are drawn see-through in their own colour and
// without their snowball, so running through them reads as passing a block that is not yours
// yet; those in the stretch just ahead of the player also carry a "LV n" mark of the level they
// need. It looks again whenever the player's level or field changes, and when the player has
// gone a few metres since the last look (so the marks keep up with the player).
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/TextLabel.h"

class CharaVM;
class FieldBlock;

class BlockReadability : public engine::Component {
 public:
  // How opaque a block the player cannot take is drawn.
  static constexpr float kLockedAlpha = 0.32f;
  // How far ahead of the player (and behind) the level marks show, in metres along the run.
  static constexpr float kMarkAhead = 14.0f;
  static constexpr float kMarkBehind = 2.0f;
  static constexpr float kLookAgainAfter = 4.0f;
  // The marks are a fixed set of labels, handed to the nearest locked blocks at each look: a
  // play's object count does not depend on its layout, and the cost does not grow with the stage.
  static constexpr int kMarks = 16;
  static constexpr float kMarkHeight = 0.45f;  // above the block's top, in metres
  static constexpr float kMarkSize = 0.42f;

  // Whether a character `charaId` at `level` can pick `block` up now.
  static bool CanPickUp(const FieldBlock& block, int charaId, int level);

  void Start() override;
  void Update() override;
  // Looks at every block again (also done by itself on a level or field change).
  void Refresh();
  // The marks showing now, nearest first: the block each one stands over.
  const std::vector<FieldBlock*>& MarkedBlocks() const { return _marked; }

 private:
  CharaVM* Player();
  // The see-through version of `open`, made once per material and shared.
  std::shared_ptr<engine::Material> LockedVersionOf(const std::shared_ptr<engine::Material>& open);

  engine::Ref<CharaVM> _player;
  int _level = -1;
  int _field = -1;
  float _lookedAtZ = 0.0f;
  std::unordered_map<const engine::Material*, std::shared_ptr<engine::Material>> _locked;
  std::vector<engine::Ref<engine::TextLabel>> _marks;
  std::vector<FieldBlock*> _marked;  // valid until the next look
};

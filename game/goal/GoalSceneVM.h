// GoalSceneVM: the goal scene's view-model. Before its first frame it builds the scene model from
// the goal-run tuning and starts the scene: the character view-model takes the goal character,
// the islands (direct children of the island root that carry an IslandView) show their
// multipliers and materials, and the character goes straight into the goal state. After a won
// stage it is that stage's bonus run: the character starts with the level and score the play
// reached, and when the ball has run out (the character has sunk) the result popup shows the
// multiplier of the island landed on last. Without the parameter singleton or its goal-run data it
// logs why and starts nothing.
#pragma once

#include <optional>

#include "game/core/BonusRun.h"
#include "game/goal/BonusResultPopup.h"

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/CharaVM.h"
#include "game/core/VM.h"
#include "game/goal/GoalSceneModel.h"

class GoalSceneVM : public Vesk::MVVM::VM<GoalSceneModel> {
 public:
  void Start() override;
  // The character first, then the islands in child order, then the base wiring, then the goal state.
  void Init(std::shared_ptr<GoalSceneModel> prop) override;

  CharaVM* Chara() const { return _chara.Get(); }
  // Whether this run is a won stage's bonus run (it took the play's ticket).
  bool IsBonusRun() const { return _ticket.has_value(); }
  BonusResultPopup* ResultPopup() const { return _resultPopup.Get(); }
  void SetResultPopup(BonusResultPopup* popup) { _resultPopup = popup; }
  // The multiplier of the island landed on last (1 when none was).
  float LastIslandMultiplier() const;
  // Ends the bonus run: the result popup with the play's stage and score and the last island's
  // multiplier (nothing when this is no bonus run or the popup is open already).
  void ShowResult();
  void SetChara(CharaVM* chara) { _chara = chara; }
  void SetIslandRoot(engine::Transform* root) { _islandRoot = root; }

  template <class D>
  static void Describe(D& d) {
    d.Field("_chara", &GoalSceneVM::_chara);
    d.Field("_islandRoot", &GoalSceneVM::_islandRoot);
    d.Field("_resultPopup", &GoalSceneVM::_resultPopup);
  }

 protected:
  // The end of the run (the sinking's bubble event).
  void SetEvent() override;

 private:
  engine::Ref<CharaVM> _chara;
  engine::Ref<engine::Transform> _islandRoot;
  engine::Ref<BonusResultPopup> _resultPopup;
  std::optional<BonusRun::Ticket> _ticket;
};

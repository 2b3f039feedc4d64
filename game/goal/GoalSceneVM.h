// GoalSceneVM: the goal scene's view-model. Before its first frame it builds the scene model from
// the goal-run tuning and starts the scene: the character view-model takes the goal character,
// the islands (direct children of the island root that carry an IslandView) show their
// multipliers and materials, and the character goes straight into the goal state. Without the
// parameter singleton or its goal-run data it logs why and starts nothing.
#pragma once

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
  void SetChara(CharaVM* chara) { _chara = chara; }
  void SetIslandRoot(engine::Transform* root) { _islandRoot = root; }

  template <class D>
  static void Describe(D& d) {
    d.Field("_chara", &GoalSceneVM::_chara);
    d.Field("_islandRoot", &GoalSceneVM::_islandRoot);
  }

 private:
  engine::Ref<CharaVM> _chara;
  engine::Ref<engine::Transform> _islandRoot;
};

// StageManager: lays out one play's stage from its description — the fields one behind the other
// along +Z, the goal directly behind the last field, and the arena at the origin, switched off
// until the run gives way to the battle. A description naming a template that does not exist is
// an error that names the member and the path; the layout then removes what it placed, so the
// play can refuse to start with nothing half-built behind.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Result.h"
#include "engine/core/Transform.h"
#include "game/core/StageData.h"
#include "game/core/VeskSingletonBehaviour.h"
#include "game/stage/BattleField.h"
#include "game/stage/Field.h"
#include "game/stage/NormalGoal.h"

class StageManager : public VeskSingletonBehaviour<StageManager> {
 public:
  // A stage belongs to its scene: a reloaded scene lays out its own.
  StageManager() { IsDontDestroy = false; }

  const std::vector<engine::Ref<Field>>& Fields() const { return _fields; }
  // The field at `index`, or nullptr outside the run.
  Field* FieldAt(int index) const;
  // The goal gate; nullptr on a battle stage, which ends in the arena instead.
  NormalGoal* Goal() const { return _goal.Get(); }
  // Whether the laid-out stage ends in the arena (StageData.Battle.IsBattleStage).
  bool IsBattleStage() const { return _isBattleStage; }
  ::BattleField* BattleField() const { return _battleField.Get(); }
  engine::Transform* Root() const;

  // Builds the stage for the characters `charaIds` (model order; at least one id).
  engine::Status Init(const StageData& data, const std::vector<int>& charaIds);
  // Moves the arena so that the player's enter point lies at `playerEnterPosition` (world): the
  // match is held where the character stands when it starts.
  void PlaceArena(const glm::vec3& playerEnterPosition);
  // Every field off, the arena on. Calling it again changes nothing.
  void EnterBattle();
  // The trigger across the end of a battle stage's last field (nullptr on a gate stage).
  engine::GameObject* BattleGate() const { return _battleGate.Get(); }

  // For stages built in code (tests, tools).
  void SetRoot(engine::Transform* root) { _root = root; }

  template <class D>
  static void Describe(D& d) {
    DescribeSingleton(d);
    d.Field("_root", &StageManager::_root);
  }

 private:
  // Places the template at `path` under the root at local position `pos`; the error says what is
  // missing (the template, or a T on its root object).
  template <class T>
  engine::Result<T*> CreatePrefab(const std::string& path, const glm::vec3& pos);
  // Destroys every placed piece at once and forgets it.
  void RemovePlaced();

  engine::Ref<engine::Transform> _root;
  std::vector<engine::Ref<Field>> _fields;
  engine::Ref<NormalGoal> _goal;
  engine::Ref<::BattleField> _battleField;
  std::vector<engine::Ref<engine::GameObject>> _placed;
  bool _isBattleStage = false;
  engine::Ref<engine::GameObject> _battleGate;
};

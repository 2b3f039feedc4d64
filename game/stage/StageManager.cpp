// Stage construction: fields in stage order (each with its bounds, blocks and bridge), the goal
// behind them, the arena at the origin with its opponent prepared and the arena switched off.
#include "game/stage/StageManager.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "engine/assets/EnumTraits.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Limits.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/TagName.h"
#include "game/stage/FieldBlockContainer.h"
#include "game/stage/StageAssets.h"

namespace {
// A value without a name becomes its number, so an unnamed 7 yields a path ending in "/7" and the
// load error still shows which value was asked for.
template <class E>
std::string NameOf(E value) {
  std::string_view name = engine::EnumToString(value);
  return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}

// Left without a general definition: a new piece type used with CreatePrefab needs its own
// specialisation here, or the program does not build.
template <class T>
const char* ComponentName();
template <> const char* ComponentName<Field>() { return "Field"; }
template <> const char* ComponentName<NormalGoal>() { return "NormalGoal"; }
template <> const char* ComponentName<BattleField>() { return "BattleField"; }
}  // namespace

// The sign is tested before the cast, which would turn -1 into a huge index. The result can also
// be null for a valid index when that field has been destroyed.
Field* StageManager::FieldAt(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= _fields.size()) return nullptr;
  return _fields[static_cast<size_t>(index)].Get();
}

engine::Transform* StageManager::Root() const {
  engine::Transform* root = _root.Get();
  return root ? root : &GetTransform();
}

// Loads, places, then checks the root for a T. The instance enters `_placed` only after that
// check, so one without the component is destroyed here; RemovePlaced would not know of it.
template <class T>
engine::Result<T*> StageManager::CreatePrefab(const std::string& path, const glm::vec3& pos) {
  engine::Result<std::shared_ptr<engine::Prefab>> prefab = game::LoadStagePrefab(path);
  if (!prefab) return prefab.TakeError();
  engine::Result<engine::GameObject*> made = game::InstantiateStagePrefab(*prefab.Value(), Root(), pos);
  if (!made) return engine::MakeError("template '" + path + "' could not be placed (" + made.ErrorMessage() + ")");
  engine::GameObject* object = made.Value();
  T* piece = object->GetComponent<T>();
  if (!piece) {
    engine::Engine::Current().GetWorld().DestroyImmediate(object);
    return engine::MakeError("template '" + path + "' has no " + ComponentName<T>() + " component on its root");
  }
  _placed.emplace_back(object);
  return piece;
}

// Works from `_placed`, skipping pieces that are already gone, and then clears the other
// references so the getters do not hand out pieces of a removed stage. Init runs it first, and
// again on failure, which makes a repeated Init a rebuild.
void StageManager::RemovePlaced() {
  engine::World& world = engine::Engine::Current().GetWorld();
  for (auto& placed : _placed)
    if (engine::GameObject* object = placed.Get()) world.DestroyImmediate(object);
  _placed.clear();
  _fields.clear();
  _goal.Reset();
  _battleField.Reset();
  _isBattleStage = false;
  _battleGate.Reset();
}

engine::Status StageManager::Init(const StageData& data, const std::vector<int>& charaIds) {
  RemovePlaced();
  if (charaIds.empty()) return engine::MakeError("StageManager.Init: charaIds is empty (expected at least one character id)");
  // Every failure from here on leaves through this, so the pieces placed so far go before the
  // error is returned.
  auto fail = [this](std::string message) -> engine::Status {
    RemovePlaced();
    return engine::MakeError("StageManager.Init: " + message);
  };

  if (static_cast<int64_t>(data.Contents.size()) > engine::Limits::kMaxStageFields)
    return fail("StageData.Contents: " + std::to_string(data.Contents.size()) + " fields, above the limit of " +
                std::to_string(engine::Limits::kMaxStageFields) + " (Limits::kMaxStageFields)");
  // Near edge of the next piece. Fields 30 and 20 deep stand at 0 and 30, and the goal or the
  // battle gate at 50.
  float z = 0.0f;
  int64_t stageBlocks = 0;
  for (size_t i = 0; i < data.Contents.size(); ++i) {
    const std::string member = "StageData.Contents[" + std::to_string(i) + "].FieldName";
    const std::string path = "Prefabs/Field/" + NameOf(data.Contents[i].FieldName);
    engine::Result<Field*> field = CreatePrefab<Field>(path, {0.0f, 0.0f, z});
    if (!field) return fail(member + ": " + field.ErrorMessage());
    // The stage's generated blocks in all, counted before this field lays out its grid.
    if (const FieldBlockContainer* container = field.Value()->BlockContainer()) {
      // CreateBlocks checks one grid on its own; this running sum catches several grids that each
      // fit but together exceed the stage limit. Negative sides count as 0, as they do there.
      stageBlocks += static_cast<int64_t>(std::max(container->GridWidth(), 0)) *
                     static_cast<int64_t>(std::max(container->GridDepth(), 0));
      if (stageBlocks > engine::Limits::kMaxBlocksPerStage)
        return fail(member + ": with field " + std::to_string(i) + " ('" + path + "') the stage's block grids hold " +
                    std::to_string(stageBlocks) + " blocks, above the limit of " +
                    std::to_string(engine::Limits::kMaxBlocksPerStage) + " blocks per stage (Limits::kMaxBlocksPerStage)");
    }
    if (engine::Status s = field.Value()->Init(data.Setting, charaIds); !s)
      return fail("field " + std::to_string(i) + " ('" + path + "'): " + s.ErrorMessage());
    _fields.emplace_back(field.Value());
    z += field.Value()->Depth();
  }

  // A battle stage ends in the arena: instead of the goal gate, a trigger across the end of the
  // last field starts the match when the character runs into it.
  _isBattleStage = data.Battle.IsBattleStage;
  if (_isBattleStage) {
    // A stage without fields has no last width to copy, so the gate falls back to 20 and stands at
    // z = 0.
    const float width = _fields.empty() ? 20.0f : _fields.back()->Width();
    engine::GameObject* gate = engine::Engine::Current().GetWorld().CreateGameObject("BattleGate", Root());
    gate->SetTag(std::string(TagName::BattleGate));
    gate->GetTransform().SetLocalPosition({0.0f, 0.0f, z});
    auto* trigger = gate->AddComponent<engine::BoxCollider>();
    trigger->SetIsTrigger(true);
    // Centre 1 with size 2 puts the box from 0 to 2 in height and from 0 to 2 ahead of the gate,
    // so it begins exactly where the last field ends.
    trigger->SetCenter({0.0f, 1.0f, 1.0f});
    trigger->SetSize({width, 2.0f, 2.0f});
    // The gate is not made by CreatePrefab, so it is listed by hand; otherwise RemovePlaced would
    // leave it standing.
    _placed.emplace_back(gate);
    _battleGate = gate;
  } else {
    const std::string goalPath = "Prefabs/Goal/" + NameOf(data.Goal.GoalName);
    engine::Result<NormalGoal*> goal = CreatePrefab<NormalGoal>(goalPath, {0.0f, 0.0f, z});
    if (!goal) return fail("StageData.Goal.GoalName: " + goal.ErrorMessage());
    _goal = goal.Value();
  }

  // The arena is placed on goal stages too, so a missing arena template fails either kind of
  // stage.
  const std::string arenaPath = "Prefabs/BattleField/" + NameOf(data.Battle.FieldName);
  engine::Result<::BattleField*> arena = CreatePrefab<::BattleField>(arenaPath, {0.0f, 0.0f, 0.0f});
  if (!arena) return fail("StageData.Battle.FieldName: " + arena.ErrorMessage());
  _battleField = arena.Value();
  // The enemy is prepared while the arena is still active, before the next line switches it off.
  // An arena without an enemy is accepted.
  if (BattleEnemy* enemy = arena.Value()->Enemy()) enemy->Init();
  arena.Value()->GetGameObject().SetActive(false);
  return {};
}

void StageManager::PlaceArena(const glm::vec3& playerEnterPosition) {
  ::BattleField* arena = _battleField.Get();
  if (!arena) return;
  engine::Transform& t = arena->GetTransform();
  // Shifts the arena by the gap between its enter point and the wanted one, as the enter point
  // need not be the arena's origin. With the arena at z = 0 and its enter point at -4, a target of
  // 50 moves the arena to 54. Repeating the call with the same position moves nothing.
  t.SetPosition(t.Position() + (playerEnterPosition - arena->PlayerEnterPosition()));
}

// The arena object is switched on before Activate is called on it. References that no longer point
// to anything are skipped.
void StageManager::EnterBattle() {
  for (auto& field : _fields)
    if (Field* f = field.Get()) f->EnterBattle();
  if (engine::GameObject* gate = _battleGate.Get()) gate->SetActive(false);
  if (::BattleField* arena = _battleField.Get()) {
    arena->GetGameObject().SetActive(true);
    arena->Activate();
  }
}

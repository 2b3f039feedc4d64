// Locked and open looks of the stage's blocks; see BlockReadability.h.
#include "game/stage/BlockReadability.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "game/core/CharaVM.h"
#include "game/stage/FieldBlock.h"

// A character takes its own blocks up to and including its level: at level 1 it can take levels 0
// and 1 but not 2, and another owner's block stays locked at any level.
bool BlockReadability::CanPickUp(const FieldBlock& block, int charaId, int level) {
  return block.CharaId() == charaId && block.Level() <= level;
}

CharaVM* BlockReadability::Player() {
  return CharaVM::FindPlayer(_player);
}

std::shared_ptr<engine::Material> BlockReadability::LockedVersionOf(const std::shared_ptr<engine::Material>& open) {
  if (!open) return nullptr;
  // The reference points into the map, so filling it stores the clone for the next block with the
  // same material. Cloning matters because a change to the shared original would also fade the
  // open blocks.
  auto& locked = _locked[open.get()];
  if (!locked) {
    locked = open->Clone();
    glm::vec4 color = locked->Color();
    color.a = kLockedAlpha;
    locked->SetColor(color);
    locked->SetTransparent(true);
  }
  return locked;
}

void BlockReadability::Start() {
  // All labels are made up front and hidden; Refresh only moves, rewrites and toggles them.
  for (int i = 0; i < kMarks; ++i) {
    engine::GameObject* object = engine::CreateGameObject("LevelMark", &GetTransform());
    auto* label = object->AddComponent<engine::TextLabel>();
    label->SetWorldSpace(true);
    label->SetFaceCamera(true);
    label->SetFontSize(kMarkSize);
    label->SetOutline(0.18f);
    label->SetColor({1.0f, 1.0f, 1.0f, 0.95f});
    object->SetActive(false);
    _marks.emplace_back(label);
  }
}

void BlockReadability::Update() {
  CharaVM* player = Player();
  if (!player) return;
  const int level = player->Prop()->Level().Value();
  const int field = player->Prop()->CurrentFieldIndex().Value();
  const float z = player->GetTransform().Position().z;
  // The stored level and field start at -1, so real values trigger a look on the first update.
  // After a look at z 10, the player at 13.9 causes none, but at 14 does.
  if (level == _level && field == _field && std::abs(z - _lookedAtZ) < kLookAgainAfter) return;
  _level = level;
  _field = field;
  Refresh();
}

void BlockReadability::Refresh() {
  CharaVM* player = Player();
  if (!player) return;
  const CharaModel& model = *player->Prop();
  const float z = player->GetTransform().Position().z;
  _lookedAtZ = z;
  std::vector<std::pair<float, FieldBlock*>> near;
  for (FieldBlock* block : engine::Engine::Current().GetWorld().FindObjectsByType<FieldBlock>()) {
    // A block still shrinking after its pickup is skipped, so its look no longer changes and it
    // gets no mark.
    if (block->IsPickedUp()) continue;
    const bool locked = !CanPickUp(*block, model.CharaId(), model.Level().Value());
    block->ShowLocked(locked, locked ? LockedVersionOf(block->OpenMaterial()) : nullptr);
    const float dz = block->GetTransform().Position().z - z;
    // Both limits are exclusive: with the player at z 50, locked blocks between 48 and 64 qualify.
    // The absolute distance is kept as the sort key, so blocks behind compete equally with those
    // ahead.
    if (locked && dz > -kMarkBehind && dz < kMarkAhead) near.emplace_back(std::abs(dz), block);
  }
  std::sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  _marked.clear();
  for (size_t i = 0; i < _marks.size(); ++i) {
    engine::TextLabel* label = _marks[i].Get();
    if (!label) continue;
    const bool used = i < near.size();
    if (used) {
      FieldBlock* block = near[i].second;
      // Levels count from zero in the code but from one on screen, so level 0 reads "LV 1".
      label->SetText("LV " + std::to_string(block->Level() + 1));
      label->GetTransform().SetPosition(block->TopPosition() + glm::vec3(0.0f, kMarkHeight, 0.0f));
      _marked.push_back(block);
    }
    // Labels left over when fewer blocks qualify are hidden here, which also clears marks from the
    // previous look.
    label->GetGameObject().SetActive(used);
  }
}

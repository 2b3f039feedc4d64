// Grid generation. Draw order per grid block: the kind (when kinds are random), dx then dz (when
// positions are jittered), then the block's own decoration draw in FieldBlock::Init.
#include "game/stage/FieldBlockContainer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Limits.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "game/stage/BlockOwnerOrder.h"
#include "game/stage/FieldBlock.h"
#include "game/stage/StageAssets.h"

namespace {
// A kind is both the number appended to BlockPrefabPath and the index of its template in `kinds`.
// Slot 0 holds the template of the bare path, used when kinds are not random.
constexpr int kFirstKind = 1;
constexpr int kKindEnd = 5;  // kinds 1..4
}  // namespace

void FieldBlockContainer::InitLocatedBlocks(int charaId) {
  for (FieldBlock* block : GetComponentsInChildren<FieldBlock>()) block->Init(charaId);
}

engine::Status FieldBlockContainer::CreateBlocks(const FieldSettingData& data, const std::vector<int>& charaIds) {
  _created.clear();
  if (charaIds.empty()) return engine::MakeError("FieldBlockContainer.CreateBlocks: charaIds is empty (expected at least one character id)");
  // A negative side counts as 0, so such a grid ends as an empty one: CreateBlocks succeeds with
  // no blocks and loads no template.
  const int width = _width > 0 ? _width : 0;
  const int depth = _depth > 0 ? _depth : 0;
  // Checked before anything is multiplied in int or allocated (grids set in code skip the reader).
  for (const auto& [member, side] : {std::pair{"_width", width}, std::pair{"_depth", depth}})
    if (side > engine::Limits::kMaxBlockGridSide)
      return engine::MakeError("FieldBlockContainer." + std::string(member) + ": " + std::to_string(side) +
                               " blocks, above the limit of " + std::to_string(engine::Limits::kMaxBlockGridSide) +
                               " per grid side (Limits::kMaxBlockGridSide)");
  // Multiplied in 64 bits so that the limit is tested on the true product; only a count that
  // passed is narrowed to int.
  const int64_t cells = static_cast<int64_t>(width) * static_cast<int64_t>(depth);
  if (cells > engine::Limits::kMaxBlocksPerStage)
    return engine::MakeError("FieldBlockContainer._width x _depth: " + std::to_string(width) + " x " +
                             std::to_string(depth) + " = " + std::to_string(cells) + " blocks, above the limit of " +
                             std::to_string(engine::Limits::kMaxBlocksPerStage) +
                             " blocks per stage (Limits::kMaxBlocksPerStage)");
  const int n = static_cast<int>(cells);
  // One owner per cell, read back below at i * depth + j. The shuffle has its own seed, so it
  // takes nothing from the global generator's sequence.
  const std::vector<int> owners = game::MakeBlockOwners(n, charaIds, data.BlockOrderSeed);
  if (n == 0) return {};

  // Every template the grid can ask for, loaded before anything is placed or drawn.
  std::shared_ptr<engine::Prefab> kinds[kKindEnd];
  auto loadKind = [&](int index, const std::string& path) -> engine::Status {
    engine::Result<std::shared_ptr<engine::Prefab>> prefab = game::LoadStagePrefab(path);
    if (!prefab) return engine::MakeError("FieldSettingData.BlockPrefabPath: " + prefab.ErrorMessage());
    kinds[index] = prefab.Value();
    return {};
  };
  if (data.IsFieldBlockRandom) {
    // All four kinds are loaded, even those the draws may never pick, so a missing template fails
    // before the first draw or placement.
    for (int kind = kFirstKind; kind < kKindEnd; ++kind)
      if (engine::Status s = loadKind(kind, data.BlockPrefabPath + std::to_string(kind)); !s) return s;
  } else if (engine::Status s = loadKind(0, data.BlockPrefabPath); !s) {
    return s;
  }

  // Half the distance between the first and last block, which centres the grid on the container.
  // Width 5 with padding 3 gives 3 * 2 = 6, so x runs -6, -3, 0, 3, 6; depth 4 with padding 2
  // gives 3, so z runs -3, -1, 1, 3.
  const float ox = _widthPadding * ((static_cast<float>(width) - 1.0f) * 0.5f);
  const float oz = _depthPadding * ((static_cast<float>(depth) - 1.0f) * 0.5f);
  engine::Transform& parent = GetTransform();
  engine::World& world = engine::Engine::Current().GetWorld();
  // Undoes a partly built grid. It reaches only blocks already in `_created`, so an object that
  // fails its component check has to be destroyed separately before this is called.
  auto discardCreated = [&] {
    for (auto& placed : _created)
      if (placed) world.DestroyImmediate(&placed->GetGameObject());
    _created.clear();
  };
  _created.reserve(static_cast<size_t>(n));
  for (int i = 0; i < width; ++i) {
    for (int j = 0; j < depth; ++j) {
      const engine::Prefab* prefab = kinds[0].get();
      if (data.IsFieldBlockRandom) {
        // The kind is drawn even when the plain-block rule on the next line replaces it, so
        // changing PlainBlockEvery does not shift the later draws. With depth 4 and
        // PlainBlockEvery 3, cell i = 1, j = 2 has index 6 and becomes kind 1.
        prefab = kinds[engine::Random::Range(kFirstKind, kKindEnd)].get();
        if (data.PlainBlockEvery > 0 && (i * depth + j) % data.PlainBlockEvery == 0) prefab = kinds[kFirstKind].get();
      }
      float x = _widthPadding * static_cast<float>(i) - ox;
      float z = _depthPadding * static_cast<float>(j) - oz;
      if (data.IsFieldBlockPositionRandom) {
        // Two separate statements fix dx before dz; as arguments of one call, their order would be
        // up to the compiler.
        const float dx = engine::Random::Range(-data.PositionRandomValue.x, data.PositionRandomValue.x);
        const float dz = engine::Random::Range(-data.PositionRandomValue.z, data.PositionRandomValue.z);
        x += dx;
        z += dz;
      }
      // Placed where it stays before it wakes: its collider enters the grid once, at its own cell.
      engine::Result<engine::GameObject*> made = game::InstantiateStagePrefab(*prefab, &parent, {x, 0.0f, z});
      if (!made) {
        discardCreated();
        return engine::MakeError("FieldSettingData.BlockPrefabPath: template '" + prefab->Path() +
                                 "' could not be placed (" + made.ErrorMessage() + ")");
      }
      engine::GameObject* object = made.Value();
      FieldBlock* block = object->GetComponent<FieldBlock>();
      if (!block) {
        world.DestroyImmediate(object);
        discardCreated();
        return engine::MakeError("FieldSettingData.BlockPrefabPath: template '" + prefab->Path() +
                                 "' has no FieldBlock component on its root");
      }
      block->Init(owners[static_cast<size_t>(i) * static_cast<size_t>(depth) + static_cast<size_t>(j)]);
      // Level 0 blocks stay at 0 whatever the bonus; with a bonus of 2, a level 3 block becomes 5.
      if (data.BlockLevelBonus > 0 && block->Level() > 0) block->SetLevel(block->Level() + data.BlockLevelBonus);
      // Added only once fully set up. Walking j inside i is what gives `_created` its i * depth +
      // j order.
      _created.emplace_back(block);
    }
  }
  return {};
}

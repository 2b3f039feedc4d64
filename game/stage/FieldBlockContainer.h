// FieldBlockContainer: the block grid of one field. It hands the blocks standing in the field's
// template to the first character and generates a centred grid of blocks from the stage's block
// settings, with owners from the seeded shuffle and kinds, jitter and decorations from the engine's
// global generator, in a fixed order of draws.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Limits.h"
#include "engine/core/Component.h"
#include "engine/core/Result.h"
#include "game/core/StageData.h"

class FieldBlock;

class FieldBlockContainer : public engine::Component {
 public:
  int GridWidth() const { return _width; }
  int GridDepth() const { return _depth; }
  float WidthPadding() const { return _widthPadding; }
  float DepthPadding() const { return _depthPadding; }
  // For containers built in code (tests, tools).
  void SetGrid(int width, int depth, float widthPadding, float depthPadding) {
    _width = width;
    _depth = depth;
    _widthPadding = widthPadding;
    _depthPadding = depthPadding;
  }

  // Init(charaId) on every FieldBlock on the active objects under the container (its own object
  // included), depth-first.
  void InitLocatedBlocks(int charaId);
  // Generates the grid (columns along X, rows along Z, centred on the container). Every block
  // template the settings can name must exist: when one does not, `charaIds` is empty, or the grid
  // is larger than the limits (Limits::kMaxBlockGridSide per side, Limits::kMaxBlocksPerStage in
  // all), nothing is placed, no draws are made and the error names the member and the limit.
  engine::Status CreateBlocks(const FieldSettingData& data, const std::vector<int>& charaIds);

  // The blocks CreateBlocks made, in grid order (element i * depth + j).
  const std::vector<engine::Ref<FieldBlock>>& CreatedBlocks() const { return _created; }

  template <class D>
  static void Describe(D& d) {
    d.Field("_width", &FieldBlockContainer::_width).Range(0, engine::Limits::kMaxBlockGridSide, "blocks per grid side");
    d.Field("_depth", &FieldBlockContainer::_depth).Range(0, engine::Limits::kMaxBlockGridSide, "blocks per grid side");
    d.Field("_widthPadding", &FieldBlockContainer::_widthPadding).Range(0, engine::Limits::kMaxDistance, "metres");
    d.Field("_depthPadding", &FieldBlockContainer::_depthPadding).Range(0, engine::Limits::kMaxDistance, "metres");
  }

 private:
  int _width = 5;
  int _depth = 4;
  float _widthPadding = 3.0f;
  float _depthPadding = 2.0f;
  std::vector<engine::Ref<FieldBlock>> _created;
};

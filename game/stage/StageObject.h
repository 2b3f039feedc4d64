// StageObject: base of every piece laid along the run (fields, the goal, the arena). It carries the
// piece's authored extent; a piece's origin is the middle of its near edge, and it reaches Width/2
// to either side in X and Depth ahead in Z.
#pragma once

#include "engine/core/Limits.h"
#include "engine/core/Component.h"

class StageObject : public engine::Component {
 public:
  float Width() const { return _width; }
  float Height() const { return _height; }
  float Depth() const { return _depth; }

  // For pieces built in code (tests, tools); templates set the extent from their file.
  void SetSize(float width, float height, float depth) {
    _width = width;
    _height = height;
    _depth = depth;
  }

  template <class D>
  static void Describe(D& d) {
    d.Field("_width", &StageObject::_width).Range(0, engine::Limits::kMaxDistance, "metres");
    d.Field("_height", &StageObject::_height).Range(0, engine::Limits::kMaxDistance, "metres");
    d.Field("_depth", &StageObject::_depth).Range(0, engine::Limits::kMaxDistance, "metres");
  }

 protected:
  float _width = 0.0f;
  float _height = 0.0f;
  float _depth = 0.0f;
};

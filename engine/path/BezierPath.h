// BezierPath: an open chain of cubic Bezier segments through a sequence of anchor points, with the
// control points placed automatically so the curve passes every anchor smoothly. Pure geometry in
// whatever space the anchors are given; sampling it evenly is VertexPath's job.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Result.h"

namespace engine {

class BezierPath {
 public:
  // Smallest sensible number of anchors of an open path.
  static constexpr size_t kMinAnchors = 2;

  BezierPath() = default;

  // Lays the path through `anchors` (at least two; a point repeated in a row counts once). `smoothness` is the length of each automatic
  // control arm as a fraction of the distance to the neighbouring anchor (0 gives straight segments;
  // it is clamped to [0, 1]).
  static Result<BezierPath> Through(const std::vector<glm::vec3>& anchors, float smoothness = 0.3f);

  size_t AnchorCount() const { return _anchors.size(); }
  size_t SegmentCount() const { return _anchors.size() < 2 ? 0 : _anchors.size() - 1; }
  const std::vector<glm::vec3>& Anchors() const { return _anchors; }

  // The four control points of segment i: anchor i, its forward arm, the next anchor's back arm,
  // anchor i + 1.
  void SegmentPoints(size_t segment, glm::vec3 out[4]) const;
  // Point and first derivative of segment i at parameter t in [0, 1].
  glm::vec3 Evaluate(size_t segment, float t) const;
  glm::vec3 Derivative(size_t segment, float t) const;

  // The same path with every control point mapped by `m` (Bezier curves follow affine maps exactly).
  BezierPath Transformed(const glm::mat4& m) const;

 private:
  std::vector<glm::vec3> _anchors;
  // Two arms per segment: _arms[2i] leaves anchor i, _arms[2i+1] enters anchor i+1.
  std::vector<glm::vec3> _arms;
};

// Cubic Bezier of four control points, and its derivative.
glm::vec3 CubicBezier(const glm::vec3 p[4], float t);
glm::vec3 CubicBezierDerivative(const glm::vec3 p[4], float t);

}  // namespace engine

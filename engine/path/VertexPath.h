// VertexPath: a Bezier path sampled into points spaced evenly along its length, each with a unit
// tangent (direction of travel), a unit normal on the right-hand side (tangent x normal points up)
// and its time (fraction of the length from the start, 0 at the first point and 1 at the last),
// plus the one up vector the normals were taken against. Plain data: consumers read the arrays.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/path/BezierPath.h"

namespace engine {

struct VertexPath {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> tangents;
  std::vector<glm::vec3> normals;
  std::vector<float> times;
  glm::vec3 up{0.0f, 1.0f, 0.0f};
  float length = 0.0f;

  size_t NumPoints() const { return positions.size(); }
  bool Empty() const { return positions.empty(); }
  void Clear();

  // Samples `path` every `spacing` units of arc length (the last gap may be shorter: the end point
  // is always a sample). A path of (almost) no length gives no points. A non-positive spacing is
  // raised to kMinSpacing. Normals are unit(up x tangent); where the tangent runs along `up` the
  // neighbouring normal is kept.
  static VertexPath Sample(const BezierPath& path, float spacing, const glm::vec3& up);
  // Same, refilling `out` in place (its arrays keep their capacity).
  static void Sample(const BezierPath& path, float spacing, const glm::vec3& up, VertexPath& out);

  static constexpr float kMinSpacing = 1e-3f;
  static constexpr float kMinLength = 1e-5f;
};

}  // namespace engine

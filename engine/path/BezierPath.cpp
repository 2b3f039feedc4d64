// BezierPath: automatic control arms and segment evaluation.
#include "engine/path/BezierPath.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/math/Vector.h"

namespace engine {

glm::vec3 CubicBezier(const glm::vec3 p[4], float t) {
  const float u = 1.0f - t;
  return u * u * u * p[0] + 3.0f * u * u * t * p[1] + 3.0f * u * t * t * p[2] + t * t * t * p[3];
}

glm::vec3 CubicBezierDerivative(const glm::vec3 p[4], float t) {
  const float u = 1.0f - t;
  return 3.0f * u * u * (p[1] - p[0]) + 6.0f * u * t * (p[2] - p[1]) + 3.0f * t * t * (p[3] - p[2]);
}

Result<BezierPath> BezierPath::Through(const std::vector<glm::vec3>& anchors, float smoothness) {
  if (anchors.size() < kMinAnchors)
    return MakeError("BezierPath: an open path needs at least 2 points, got " + std::to_string(anchors.size()));
  for (size_t i = 0; i < anchors.size(); ++i) {
    const glm::vec3& a = anchors[i];
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(a.z))
      return MakeError("BezierPath: point " + std::to_string(i) + " is not a finite position");
  }
  if (!std::isfinite(smoothness)) smoothness = 0.0f;
  smoothness = std::clamp(smoothness, 0.0f, 1.0f);

  BezierPath path;
  // A point repeated in a row adds no shape but would put a corner into the curve: keep one.
  path._anchors.reserve(anchors.size());
  path._anchors.push_back(anchors.front());
  for (size_t i = 1; i < anchors.size(); ++i)
    if (!VecEquals(anchors[i], path._anchors.back())) path._anchors.push_back(anchors[i]);
  if (path._anchors.size() < kMinAnchors) path._anchors.push_back(anchors.back());  // all coincide
  const size_t n = path._anchors.size();
  path._arms.assign(2 * (n - 1), glm::vec3(0.0f));

  // Inner anchors: the arms lie along the bisector direction of the two neighbours, so the curve
  // has one tangent there; each arm is scaled by the distance to the neighbour it points at.
  for (size_t i = 1; i + 1 < n; ++i) {
    const glm::vec3 toPrev = path._anchors[i - 1] - path._anchors[i];
    const glm::vec3 toNext = path._anchors[i + 1] - path._anchors[i];
    const float prevLen = glm::length(toPrev);
    const float nextLen = glm::length(toNext);
    glm::vec3 dir = Normalized(Normalized(toNext) - Normalized(toPrev));
    if (IsZero(dir)) dir = Normalized(toNext);  // a full turn back: any axis through the anchor
    path._arms[2 * (i - 1) + 1] = path._anchors[i] - dir * (prevLen * smoothness);
    path._arms[2 * i] = path._anchors[i] + dir * (nextLen * smoothness);
  }
  // End anchors: the arm points half way to the neighbour's arm, so the ends leave straight
  // towards the curve's next bend (a two-point path is a straight line).
  const auto endArm = [&](const glm::vec3& anchor, const glm::vec3& towards) {
    return anchor + (towards - anchor) * 0.5f * (smoothness > 0.0f ? 1.0f : 0.0f);
  };
  if (n == 2) {
    path._arms[0] = glm::mix(path._anchors[0], path._anchors[1], 1.0f / 3.0f);
    path._arms[1] = glm::mix(path._anchors[0], path._anchors[1], 2.0f / 3.0f);
  } else {
    path._arms[0] = endArm(path._anchors[0], path._arms[1]);
    path._arms[2 * (n - 2) + 1] = endArm(path._anchors[n - 1], path._arms[2 * (n - 2)]);
  }
  return path;
}

void BezierPath::SegmentPoints(size_t segment, glm::vec3 out[4]) const {
  out[0] = _anchors[segment];
  out[1] = _arms[2 * segment];
  out[2] = _arms[2 * segment + 1];
  out[3] = _anchors[segment + 1];
}

glm::vec3 BezierPath::Evaluate(size_t segment, float t) const {
  glm::vec3 p[4];
  SegmentPoints(segment, p);
  return CubicBezier(p, t);
}

glm::vec3 BezierPath::Derivative(size_t segment, float t) const {
  glm::vec3 p[4];
  SegmentPoints(segment, p);
  return CubicBezierDerivative(p, t);
}

BezierPath BezierPath::Transformed(const glm::mat4& m) const {
  BezierPath out;
  out._anchors.reserve(_anchors.size());
  out._arms.reserve(_arms.size());
  for (const glm::vec3& a : _anchors) out._anchors.push_back(glm::vec3(m * glm::vec4(a, 1.0f)));
  for (const glm::vec3& a : _arms) out._arms.push_back(glm::vec3(m * glm::vec4(a, 1.0f)));
  return out;
}

}  // namespace engine

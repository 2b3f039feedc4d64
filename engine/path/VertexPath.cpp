// VertexPath: even arc-length sampling of a Bezier path and its tangent/normal frames.
#include "engine/path/VertexPath.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Vector.h"

namespace engine {
namespace {

// Fine steps per spacing used to measure arc length; more steps only buy sub-millimetre spacing.
constexpr float kStepsPerSpacing = 10.0f;
constexpr int kMaxStepsPerSegment = 4096;

glm::vec3 TangentAt(const BezierPath& path, size_t segment, float t) {
  glm::vec3 p[4];
  path.SegmentPoints(segment, p);
  glm::vec3 d = CubicBezierDerivative(p, t);
  if (!IsZero(d)) return glm::normalize(d);
  // A control arm sits on its anchor: the curve still moves, only the first derivative vanishes.
  const float a = std::max(0.0f, t - 1e-3f), b = std::min(1.0f, t + 1e-3f);
  d = CubicBezier(p, b) - CubicBezier(p, a);
  if (!IsZero(d)) return glm::normalize(d);
  return Normalized(p[3] - p[0]);  // zero for a segment of no length; fixed up by the caller
}

void FillMissing(std::vector<glm::vec3>& v, const glm::vec3& fallback) {
  // Copies the nearest valid neighbour (earlier first, else later) into every zero entry.
  size_t firstValid = v.size();
  for (size_t i = 0; i < v.size(); ++i)
    if (!IsZero(v[i])) {
      firstValid = i;
      break;
    }
  if (firstValid == v.size()) {
    std::fill(v.begin(), v.end(), fallback);
    return;
  }
  for (size_t i = 0; i < firstValid; ++i) v[i] = v[firstValid];
  for (size_t i = firstValid + 1; i < v.size(); ++i)
    if (IsZero(v[i])) v[i] = v[i - 1];
}

glm::vec3 AnyPerpendicular(const glm::vec3& v) {
  const glm::vec3 axis = std::fabs(v.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1);
  return Normalized(glm::cross(v, axis));
}

}  // namespace

void VertexPath::Clear() {
  positions.clear();
  tangents.clear();
  normals.clear();
  times.clear();
  length = 0.0f;
}

VertexPath VertexPath::Sample(const BezierPath& path, float spacing, const glm::vec3& up) {
  VertexPath out;
  Sample(path, spacing, up, out);
  return out;
}

void VertexPath::Sample(const BezierPath& path, float spacing, const glm::vec3& upIn, VertexPath& out) {
  out.Clear();
  out.up = IsZero(upIn) ? glm::vec3(0, 1, 0) : glm::normalize(upIn);
  if (path.SegmentCount() == 0) return;
  if (!(spacing >= kMinSpacing)) spacing = kMinSpacing;  // also catches NaN

  std::vector<float> distances;  // arc length at each sample, turned into times at the end
  distances.reserve(out.positions.capacity());
  const auto emit = [&](size_t segment, float t, float distance) {
    out.positions.push_back(path.Evaluate(segment, t));
    out.tangents.push_back(TangentAt(path, segment, t));
    distances.push_back(distance);
  };

  emit(0, 0.0f, 0.0f);
  float travelled = 0.0f;
  float next = spacing;
  for (size_t s = 0; s < path.SegmentCount(); ++s) {
    glm::vec3 p[4];
    path.SegmentPoints(s, p);
    const float net = glm::length(p[1] - p[0]) + glm::length(p[2] - p[1]) + glm::length(p[3] - p[2]);
    const int steps = std::clamp(static_cast<int>(std::ceil(net / spacing * kStepsPerSpacing)), 1,
                                 kMaxStepsPerSegment);
    glm::vec3 prev = p[0];
    float prevT = 0.0f;
    for (int k = 1; k <= steps; ++k) {
      const float t = static_cast<float>(k) / static_cast<float>(steps);
      const glm::vec3 q = CubicBezier(p, t);
      const float step = glm::length(q - prev);
      const float end = travelled + step;
      while (step > 0.0f && next <= end) {
        const float f = (next - travelled) / step;
        emit(s, prevT + (t - prevT) * f, next);
        next += spacing;
      }
      travelled = end;
      prev = q;
      prevT = t;
    }
  }

  if (travelled < kMinLength) {
    out.Clear();
    return;
  }
  // The end point is always a sample; one that would sit almost on the last even sample replaces it.
  const size_t last = path.SegmentCount() - 1;
  if (distances.size() > 1 && travelled - distances.back() < spacing * 1e-2f) {
    out.positions.pop_back();
    out.tangents.pop_back();
    distances.pop_back();
  }
  emit(last, 1.0f, travelled);

  FillMissing(out.tangents, glm::vec3(0, 0, 1));
  out.normals.resize(out.positions.size());
  for (size_t i = 0; i < out.tangents.size(); ++i) out.normals[i] = Normalized(glm::cross(out.up, out.tangents[i]));
  FillMissing(out.normals, AnyPerpendicular(out.tangents.front()));
  // A kept neighbour normal may lean on this tangent: make it perpendicular again.
  for (size_t i = 0; i < out.normals.size(); ++i) {
    const glm::vec3& t = out.tangents[i];
    glm::vec3 n = Normalized(out.normals[i] - t * glm::dot(out.normals[i], t));
    out.normals[i] = IsZero(n) ? AnyPerpendicular(t) : n;
  }

  out.length = travelled;
  out.times.resize(distances.size());
  for (size_t i = 0; i < distances.size(); ++i) out.times[i] = distances[i] / travelled;
  out.times.back() = 1.0f;
}

}  // namespace engine

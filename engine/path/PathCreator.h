// PathCreator: component holding an open Bezier path through points given in its object's local
// space, and the path's evenly sampled vertex path in world space. Spacing, smoothness and the up
// vector are its settings; the vertex path is rebuilt lazily when any of them, the points or the
// object's transform change.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Result.h"
#include "engine/path/BezierPath.h"
#include "engine/path/VertexPath.h"

namespace engine {

class PathCreator : public Component {
 public:
  // Replaces the path with a new open path through `localPoints`. Fewer than two points (or a
  // non-finite one) is an error and the previous path stays.
  Status SetPoints(const std::vector<glm::vec3>& localPoints);
  const std::vector<glm::vec3>& Points() const { return _points; }

  // The Bezier path in local space; empty (no segments) while fewer than two points are held.
  const BezierPath& Bezier();
  // The sampled path in world space, through the object's current transform.
  const VertexPath& Path();

  float Spacing() const { return _spacing; }
  void SetSpacing(float spacing);
  float Smoothness() const { return _smoothness; }
  void SetSmoothness(float smoothness);
  // Local-space up vector (mapped by the object's rotation into the vertex path's up).
  glm::vec3 Up() const { return _up; }
  void SetUp(const glm::vec3& up);

  template <class D>
  static void Describe(D& d) {
    d.Field("points", &PathCreator::_points);
    d.Field("spacing", &PathCreator::_spacing);
    d.Field("smoothness", &PathCreator::_smoothness);
    d.Field("up", &PathCreator::_up);
  }

 private:
  void Rebuild(const glm::mat4& localToWorld);

  std::vector<glm::vec3> _points;
  float _spacing = 0.1f;
  float _smoothness = 0.3f;
  glm::vec3 _up{0.0f, 1.0f, 0.0f};

  // Caches: the settings they were built from are compared on each read, so fields written by a
  // scene loader are picked up too.
  BezierPath _bezier;
  VertexPath _vertexPath;
  std::vector<glm::vec3> _builtPoints;
  float _builtSpacing = -1.0f;
  float _builtSmoothness = -1.0f;
  glm::vec3 _builtUp{0.0f};
  glm::mat4 _builtMatrix{0.0f};
  bool _bezierValid = false;
  bool _pathValid = false;
};

}  // namespace engine

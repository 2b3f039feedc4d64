// PathCreator: lazy rebuild of the Bezier path and its world-space vertex path.
#include "engine/path/PathCreator.h"

#include "engine/core/Transform.h"

namespace engine {

Status PathCreator::SetPoints(const std::vector<glm::vec3>& localPoints) {
  Result<BezierPath> made = BezierPath::Through(localPoints, _smoothness);
  if (!made) return made.TakeError();
  _points = localPoints;
  _bezier = std::move(made.Value());
  _builtPoints = _points;
  _builtSmoothness = _smoothness;
  _bezierValid = true;
  _pathValid = false;
  return {};
}

const BezierPath& PathCreator::Bezier() {
  if (!_bezierValid || _builtSmoothness != _smoothness || _builtPoints != _points) {
    Result<BezierPath> made = BezierPath::Through(_points, _smoothness);
    _bezier = made ? std::move(made.Value()) : BezierPath();
    _builtPoints = _points;
    _builtSmoothness = _smoothness;
    _bezierValid = true;
    _pathValid = false;
  }
  return _bezier;
}

const VertexPath& PathCreator::Path() {
  Bezier();
  const glm::mat4 m = GetTransform().LocalToWorldMatrix();
  if (!_pathValid || m != _builtMatrix || _builtSpacing != _spacing || _builtUp != _up) Rebuild(m);
  return _vertexPath;
}

void PathCreator::Rebuild(const glm::mat4& localToWorld) {
  // The control points are mapped to world space before sampling, so the spacing is even in world
  // units whatever the object's scale.
  const BezierPath world = _bezier.Transformed(localToWorld);
  const glm::vec3 worldUp = GetTransform().Rotation() * _up;
  VertexPath::Sample(world, _spacing, worldUp, _vertexPath);
  _builtMatrix = localToWorld;
  _builtSpacing = _spacing;
  _builtUp = _up;
  _pathValid = true;
}

void PathCreator::SetSpacing(float spacing) {
  _spacing = spacing;
  _pathValid = false;
}

void PathCreator::SetSmoothness(float smoothness) {
  _smoothness = smoothness;
  _bezierValid = false;
}

void PathCreator::SetUp(const glm::vec3& up) {
  _up = up;
  _pathValid = false;
}

}  // namespace engine

// TrailRenderer: laying and ageing trail points once per frame.
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

float TrailRenderer::CurrentWidth() const { return _widthMultiplier * GetTransform().LossyScale().x; }

void TrailRenderer::Sample(double now) {
  while (!_points.empty() && now - _points.front().time > static_cast<double>(_time)) _points.pop_front();
  if (!_emitting) {
    _headFollows = false;
    return;
  }
  const glm::vec3 p = GetTransform().Position();
  if (_points.empty()) {
    _points.push_back({p, now});
    _headFollows = false;
    return;
  }
  // The last fixed point decides whether the object went far enough for a new one; until then
  // a moving head point keeps the ribbon attached to the object.
  const size_t fixedIndex = _headFollows && _points.size() >= 2 ? _points.size() - 2 : _points.size() - 1;
  const glm::vec3 d = p - _points[fixedIndex].position;
  const float minSq = _minVertexDistance * _minVertexDistance;
  if (glm::dot(d, d) >= minSq) {
    if (_headFollows)
      _points.back() = {p, now};
    else
      _points.push_back({p, now});
    _headFollows = false;
  } else if (glm::dot(d, d) > 0.0f) {
    if (_headFollows)
      _points.back() = {p, now};
    else
      _points.push_back({p, now});
    _headFollows = true;
  }
}

void TrailRenderer::LateUpdate() { Sample(engine::Time::TimeSinceStart()); }

}  // namespace engine

// LineRenderer: point list editing and world-space points.
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"

namespace engine {

// Guards edits to the stored points against bad counts and indices, and derives world points from
// them in a separate copy, so drawing never alters the stored list.
void LineRenderer::SetPositionCount(int count) {
  _positions.resize(static_cast<size_t>(count < 0 ? 0 : count), glm::vec3(0.0f));
}

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
  if (index < 0 || index >= PositionCount()) return;
  _positions[static_cast<size_t>(index)] = position;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= PositionCount()) return glm::vec3(0.0f);
  return _positions[static_cast<size_t>(index)];
}

std::vector<glm::vec3> LineRenderer::WorldPoints() const {
  std::vector<glm::vec3> out = _positions;
  if (!_useWorldSpace) {
    const glm::mat4 m = GetTransform().LocalToWorldMatrix();
    for (auto& p : out) p = glm::vec3(m * glm::vec4(p, 1.0f));
  }
  // Only the copy is closed: A, B, C becomes A, B, C, A, while two points stay a single segment.
  if (_loop && out.size() > 2) out.push_back(out.front());
  return out;
}

}  // namespace engine

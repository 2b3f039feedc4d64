// RenderFrame: camera matrices and frame statistics.
#include "engine/render/RenderFrame.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Turns a camera pose into view and projection matrices, and derives draw and instance counts from
// a frame's batch lists. The view is the inverse of the camera's world placement, and a zero or
// negative aspect is replaced by 1.
CameraSetup CameraSetup::Perspective(const glm::vec3& position, const glm::quat& rotation, float fieldOfView,
                                     float aspect, float nearPlane, float farPlane) {
  CameraSetup c;
  c.position = position;
  // The camera's own frame looks along +Z with +Y up, which is the left-handed view space.
  const glm::mat4 world = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
  c.view = glm::inverse(world);
  c.projection = glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect > 0.0f ? aspect : 1.0f, nearPlane,
                                       farPlane);
  return c;
}

size_t RenderFrame::DrawCallCount() const {
  size_t n = camera.drawSky ? 1 : 0;
  n += opaque.size() + transparent.size();
  // Dynamic batches without indices are not counted, while mesh batches always are. Sky, three
  // opaque batches, one transparent and two world batches, one of them empty, give 1 + 4 + 1 = 6.
  for (auto& b : world)
    if (!b.indices.empty()) ++n;
  for (auto& b : screen)
    if (!b.indices.empty()) ++n;
  return n;
}

size_t RenderFrame::InstanceCount() const {
  size_t n = 0;
  for (auto& b : opaque) n += b.instances.size();
  for (auto& b : transparent) n += b.instances.size();
  return n;
}

// Only the batch lists are emptied; size, camera, light, environment and font stay. The vectors
// keep their capacity for the next fill.
void RenderFrame::Clear() {
  opaque.clear();
  transparent.clear();
  world.clear();
  screen.clear();
}

}  // namespace engine

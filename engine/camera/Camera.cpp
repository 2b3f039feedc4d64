// Camera: view and projection matrices.
#include "engine/camera/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace engine {

glm::mat4 Camera::ViewMatrix() const {
  const Transform& t = GetTransform();
  // Scale never distorts the view: only position and rotation count.
  const glm::mat4 eye = glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
  return glm::inverse(eye);
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
  const float nearPlane = std::max(_nearClipPlane, 1e-4f);
  const float farPlane = std::max(_farClipPlane, nearPlane * 1.001f);
  const float fov = std::clamp(_fieldOfView, 1e-2f, 179.0f);
  return glm::perspectiveLH_NO(glm::radians(fov), aspect > 0.0f ? aspect : 1.0f, nearPlane, farPlane);
}

Camera* Camera::Main() {
  for (Camera* c : Engine::Current().GetWorld().FindObjectsByType<Camera>())
    if (c->Enabled()) return c;
  return nullptr;
}

}  // namespace engine

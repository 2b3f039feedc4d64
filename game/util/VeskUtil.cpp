// VeskUtil: touch reading over the engine's input service and safe callback calls.
#include "game/util/VeskUtil.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiEvent.h"

// Reads one pointer, the first touch or mouse button 0, and maps screen points into the world.
// GetTouchWorldPosition feeds GetTouchPosition into ScreenToWorldPoint. The mode flag and
// TouchPosition are static, so every caller shares them.
glm::vec3 VeskUtil::TouchPosition{0.0f};

VeskUtil::TouchInfo VeskUtil::GetTouch() {
  const engine::Input& input = engine::Input::Of();
  if (_mouseMode) {
    // Tested before the held state, which would otherwise report a fresh press as MOVED.
    if (input.GetMouseButtonDown(0)) return TouchInfo::BEGAN;
    if (input.GetMouseButton(0)) return TouchInfo::MOVED;
    if (input.GetMouseButtonUp(0)) return TouchInfo::ENDED;
    return TouchInfo::NONE;
  }
  if (input.TouchCount() == 0) return TouchInfo::NONE;
  // The number is copied unchanged, so the engine's phase values must stay equal to TouchInfo's.
  return static_cast<TouchInfo>(static_cast<int>(input.GetTouch(0).phase));
}

glm::vec3 VeskUtil::GetTouchPosition() {
  const engine::Input& input = engine::Input::Of();
  if (_mouseMode) {
    if (GetTouch() == TouchInfo::NONE) return glm::vec3(0.0f);
    const glm::vec2 mouse = input.MousePosition();
    return {mouse.x, mouse.y, 0.0f};
  }
  if (input.TouchCount() == 0) return glm::vec3(0.0f);
  const glm::vec2 p = input.GetTouch(0).position;
  TouchPosition.x = p.x;
  TouchPosition.y = p.y;
  return TouchPosition;
}

// Scales the point to -1..1, then by the view's half extents at depth screen.z. On a 200x100
// screen with a 90 degree field of view, (200, 50, 10) gives the view vector (20, 0, 10). Depth 0
// gives the camera's position.
glm::vec3 VeskUtil::ScreenToWorldPoint(const engine::Camera& camera, const glm::vec3& screen) {
  const glm::vec2 size = engine::Screen::Of().Size();
  const float aspect = size.x / size.y;
  const float ndcX = 2.0f * screen.x / size.x - 1.0f;
  const float ndcY = 2.0f * screen.y / size.y - 1.0f;
  const float halfHeight = std::tan(glm::radians(camera.FieldOfView()) * 0.5f);
  const glm::vec3 view(ndcX * halfHeight * aspect * screen.z, ndcY * halfHeight * screen.z, screen.z);
  const engine::Transform& t = camera.GetTransform();
  return t.Position() + t.Rotation() * view;
}

glm::vec3 VeskUtil::GetTouchWorldPosition(const engine::Camera& camera) {
  return ScreenToWorldPoint(camera, GetTouchPosition());
}

void VeskUtil::SafeCall(const engine::UiEvent* Event) {
  if (Event) Event->Invoke();
}

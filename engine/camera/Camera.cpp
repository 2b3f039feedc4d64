// Camera: view and projection matrices.
#include "engine/camera/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

// The enabled cameras of one engine, in creation order.
class CameraList : public Service {
 public:
  explicit CameraList(Engine&) {}
  ~CameraList() override {
    for (Camera* c : _cameras) c->_list = nullptr;
  }
  void Add(Camera& c) {
    c._list = this;
    auto at = std::upper_bound(_cameras.begin(), _cameras.end(), &c,
                               [](const Camera* a, const Camera* b) { return a->_sequence < b->_sequence; });
    _cameras.insert(at, &c);
  }
  void Remove(Camera& c) {
    c._list = nullptr;
    _cameras.erase(std::remove(_cameras.begin(), _cameras.end(), &c), _cameras.end());
  }
  const std::vector<Camera*>& Cameras() const { return _cameras; }

 private:
  std::vector<Camera*> _cameras;
};

namespace {
uint64_t gNextCameraSequence = 1;
}

Camera::Camera() : _sequence(gNextCameraSequence++) {}

Camera::~Camera() {
  if (_list) _list->Remove(*this);
}

void Camera::OnEnable() {
  if (!_list) Engine::Current().Of<CameraList>().Add(*this);
}

void Camera::OnDisable() {
  if (_list) _list->Remove(*this);
}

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
  CameraList* list = Engine::Current().Find<CameraList>();
  if (!list) return nullptr;
  // Listed cameras are enabled; one destroyed this frame or under an object switched off by
  // re-parenting is passed over, as a search of the world would.
  for (Camera* c : list->Cameras())
    if (c->Enabled() && World::Findable(*c)) return c;
  return nullptr;
}

}  // namespace engine

// Camera: the rendering camera. Its object's transform is the eye (looking along +Z, left-handed);
// the lens is a vertical field of view with near and far planes, and the frame is first cleared to
// the clear colour. A CameraBrain on the same object moves it to the shown virtual camera.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class Camera : public Component {
 public:
  Camera();
  ~Camera() override;

  float FieldOfView() const { return _fieldOfView; }
  void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
  float NearClipPlane() const { return _nearClipPlane; }
  void SetNearClipPlane(float d) { _nearClipPlane = d; }
  float FarClipPlane() const { return _farClipPlane; }
  void SetFarClipPlane(float d) { _farClipPlane = d; }
  glm::vec4 ClearColor() const { return _clearColor; }
  void SetClearColor(const glm::vec4& c) { _clearColor = c; }

  // World to view space (view space: +X right, +Y up, +Z forward, as the engine's world).
  glm::mat4 ViewMatrix() const;
  // View to clip space for a viewport of width / height `aspect` (depth -1..1, as GLES wants it).
  glm::mat4 ProjectionMatrix(float aspect) const;

  // The first enabled camera on an active object, or nullptr. Enabled cameras keep themselves on a
  // short list of the engine's, so this never searches the world.
  static Camera* Main();

  void OnEnable() override;
  void OnDisable() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("fieldOfView", &Camera::_fieldOfView);
    d.Field("nearClipPlane", &Camera::_nearClipPlane);
    d.Field("farClipPlane", &Camera::_farClipPlane);
    d.Field("clearColor", &Camera::_clearColor);
  }

 private:
  friend class CameraList;
  class CameraList* _list = nullptr;  // the engine's list while enabled
  uint64_t _sequence = 0;             // creation order: the first camera made wins
  float _fieldOfView = 60.0f;
  float _nearClipPlane = 0.3f;
  float _farClipPlane = 1000.0f;
  glm::vec4 _clearColor{0.19f, 0.30f, 0.47f, 1.0f};
};

}  // namespace engine

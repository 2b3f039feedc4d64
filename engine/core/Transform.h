// Transform: local pose (position, rotation, scale) relative to the parent object, and the world
// pose derived from the chain of parents. Left-handed, +Y up, +Z forward; Euler angles in degrees,
// applied Z, then X, then Y.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace engine {

class Transform final : public Component {
 public:
  Transform() = default;

  glm::vec3 LocalPosition() const { return _localPosition; }
  glm::quat LocalRotation() const { return _localRotation; }
  glm::vec3 LocalScale() const { return _localScale; }
  void SetLocalPosition(const glm::vec3& p);
  void SetLocalRotation(const glm::quat& q);
  void SetLocalScale(const glm::vec3& s);
  glm::vec3 LocalEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  glm::vec3 Position() const;
  glm::quat Rotation() const;
  glm::vec3 LossyScale() const;
  void SetPosition(const glm::vec3& p);
  void SetRotation(const glm::quat& q);
  glm::vec3 EulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);

  glm::vec3 Forward() const;  // rotation applied to (0, 0, 1)
  glm::vec3 Right() const;
  glm::vec3 Up() const;
  void SetForward(const glm::vec3& forward);  // face along `forward`, up +Y

  void Translate(const glm::vec3& worldDelta) { SetPosition(Position() + worldDelta); }

  glm::mat4 LocalMatrix() const;
  glm::mat4 LocalToWorldMatrix() const;
  glm::mat4 WorldToLocalMatrix() const;
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 TransformDirection(const glm::vec3& local) const;
  glm::vec3 InverseTransformDirection(const glm::vec3& world) const;

  Transform* Parent() const;
  // Re-parents the object (nullptr: to the root of its scene). With worldPositionStays the world
  // pose is kept, otherwise the local values are.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  size_t ChildCount() const;
  Transform* GetChild(size_t index) const;
  Transform* Find(std::string_view path) const;

  // Change notification for systems that cache world poses (physics): when set, any change of this
  // transform or of an ancestor puts it on the changed list once, until the system drains it.
  void SetNotifyChanges(bool notify) { _notifyChanges = notify; }
  static std::vector<Ref<Transform>> TakeChangedTransforms();

 private:
  void MarkChanged();

  glm::vec3 _localPosition{0.0f};
  glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 _localScale{1.0f};
  bool _notifyChanges = false;
  bool _queuedChange = false;
};

}  // namespace engine

// Transform: local pose (position, rotation, scale) relative to the parent object, and the world
// pose derived from the chain of parents. Left-handed, +Y up, +Z forward; Euler angles in degrees,
// applied Z, then X, then Y.
// The world pose (matrix, rotation, scale) is cached behind a dirty flag: a change marks the
// transform and its subtree stale (stopping at parts already stale, whose descendants are stale
// too), and a read brings a stale pose up to date from its parent's. The local matrix is made from
// the local values when needed, not kept: a copy in every transform costs more memory than its few
// multiplications save.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/TransformChanges.h"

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

  glm::vec3 Position() const { return glm::vec3(LocalToWorldMatrix()[3]); }
  glm::quat Rotation() const {
    if (_worldDirty) RefreshWorld();
    return _worldRotation;
  }
  glm::vec3 LossyScale() const {
    if (_worldDirty) RefreshWorld();
    return _worldScale;
  }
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
  const glm::mat4& LocalToWorldMatrix() const {
    if (_worldDirty) RefreshWorld();
    return _worldMatrix;
  }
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

  // Change notification for systems that keep world poses of their own (physics, rendering): from
  // now on, any change of this transform or of an ancestor puts it on the engine's change list for
  // `channel` once, until that consumer takes it. Stays on for the transform's life.
  void NotifyChanges(TransformChannel channel);
  bool NotifiesChanges(TransformChannel channel) const { return (_notify & BitOf(channel)) != 0; }
  // Whether the cached world pose is stale (tests).
  bool IsWorldStale() const { return _worldDirty; }

 private:
  friend class TransformChanges;
  static uint8_t BitOf(TransformChannel c) { return static_cast<uint8_t>(1u << static_cast<unsigned>(c)); }
  void LocalChanged();
  void WorldChanged();
  void RefreshWorld() const;

  glm::vec3 _localPosition{0.0f};
  glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 _localScale{1.0f};
  mutable glm::mat4 _worldMatrix{1.0f};
  mutable glm::quat _worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
  mutable glm::vec3 _worldScale{1.0f};
  mutable bool _worldDirty = true;   // a new transform has not looked at its parent yet
  mutable bool _onlyMoved = false;   // stale only from SetLocalPosition: rotation and scale hold
  uint8_t _notify = 0;               // channels asked for (bits of TransformChannel)
  uint8_t _queued = 0;               // channels it waits on
};

}  // namespace engine

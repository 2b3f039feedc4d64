#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Euler.h"

namespace engine {
namespace {
glm::quat LookRotationOf(glm::vec3 forward) {
  const float len = glm::length(forward);
  // A near-zero vector has no usable direction, so the result is the identity rotation.
  if (len < 1e-6f) return glm::quat(1, 0, 0, 0);
  forward /= len;
  glm::vec3 up(0, 1, 0);
  // With forward almost vertical, up x forward would be close to zero and could not be normalised
  // reliably. For forward (0, 1, 0), up becomes (0, 0, -1) and right comes out as (1, 0, 0).
  if (std::fabs(glm::dot(forward, up)) > 0.9999f) up = glm::vec3(0, 0, forward.y > 0 ? -1.0f : 1.0f);
  // Left-handed basis: right = up x forward.
  const glm::vec3 right = glm::normalize(glm::cross(up, forward));
  const glm::vec3 realUp = glm::cross(forward, right);
  glm::mat3 m(right, realUp, forward);  // columns
  return glm::normalize(glm::quat_cast(m));
}
}  // namespace

void Transform::SetLocalPosition(const glm::vec3& p) {
  // A pose that was fresh (or stale from moves of its own only) stays a move: the refresh then
  // redoes the position alone, as the rotation and scale of the world matrix still hold.
  const bool onlyMoved = !_worldDirty || _onlyMoved;
  _localPosition = p;
  LocalChanged();
  _onlyMoved = onlyMoved;
}
void Transform::SetLocalRotation(const glm::quat& q) {
  _localRotation = glm::normalize(q);
  LocalChanged();
}
void Transform::SetLocalScale(const glm::vec3& s) {
  _localScale = s;
  LocalChanged();
}
glm::vec3 Transform::LocalEulerAngles() const { return QuatToEuler(_localRotation); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(EulerToQuat(degrees)); }

glm::mat4 Transform::LocalMatrix() const {
  // Translation * rotation * scale written out: the rotation's columns scaled, the position as the
  // last column (the same values the three matrix products give, without the products).
  const glm::mat3 r = glm::mat3_cast(_localRotation);
  glm::mat4 m;
  for (int i = 0; i < 3; ++i) m[i] = glm::vec4(r[i], 0.0f) * _localScale[i];
  m[3] = glm::vec4(_localPosition, 1.0f);
  return m;
}

void Transform::RefreshWorld() const {
  if (!_worldDirty) return;
  _worldDirty = false;
  if (_onlyMoved) {
    _onlyMoved = false;
    const Transform* p = Parent();
    _worldMatrix[3] = p ? p->LocalToWorldMatrix() * glm::vec4(_localPosition, 1.0f) : glm::vec4(_localPosition, 1.0f);
    return;
  }
  const glm::mat4 local = LocalMatrix();
  if (const Transform* p = Parent()) {
    _worldMatrix = p->LocalToWorldMatrix() * local;  // brings the parent up to date first
    _worldRotation = p->_worldRotation * _localRotation;
    _worldScale = p->_worldScale * _localScale;
  } else {
    _worldMatrix = local;
    _worldRotation = _localRotation;
    _worldScale = _localScale;
  }
}

void Transform::LocalChanged() {
  WorldChanged();
}

void Transform::WorldChanged() {
  _onlyMoved = false;  // whatever changed, it was not (only) this transform's own position
  // A stale transform has a stale subtree whose notifying parts are already queued (a stale pose
  // only becomes fresh by being read, which refreshes the ancestors, or by being taken).
  if (_worldDirty) return;
  _worldDirty = true;
  if (const uint8_t wanted = static_cast<uint8_t>(_notify & ~_queued)) {
    TransformChanges& changes = Engine::Current().GetWorld().GetTransformChanges();
    for (size_t c = 0; c < kTransformChannelCount; ++c)
      if (wanted & (1u << c)) changes.Push(static_cast<TransformChannel>(c), *this);
    _queued |= wanted;
  }
  for (auto& child : GetGameObject()._children) child->GetTransform().WorldChanged();
}

void Transform::NotifyChanges(TransformChannel channel) {
  const uint8_t bit = BitOf(channel);
  _notify |= bit;
  // A stale pose must wait on the list: its next change would not walk down to it.
  if (_worldDirty && !(_queued & bit)) {
    Engine::Current().GetWorld().GetTransformChanges().Push(channel, *this);
    _queued |= bit;
  }
}

glm::mat4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }


void Transform::SetPosition(const glm::vec3& world) {
  const Transform* p = Parent();
  SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}
void Transform::SetRotation(const glm::quat& world) {
  const Transform* p = Parent();
  // Solves parent * local = world for local, which is why the inverse stands on the left.
  SetLocalRotation(p ? glm::inverse(p->Rotation()) * world : world);
}
glm::vec3 Transform::EulerAngles() const { return QuatToEuler(Rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToQuat(degrees)); }

glm::vec3 Transform::Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::Right() const { return Rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::Up() const { return Rotation() * glm::vec3(0, 1, 0); }
void Transform::SetForward(const glm::vec3& forward) { SetRotation(LookRotationOf(forward)); }

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(WorldToLocalMatrix() * glm::vec4(world, 1.0f));
}
glm::vec3 Transform::TransformDirection(const glm::vec3& local) const { return Rotation() * local; }
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
  return glm::inverse(Rotation()) * world;
}

Transform* Transform::Parent() const {
  GameObject* parent = GetGameObject().Parent();
  return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject& self = GetGameObject();
  GameObject* target = newParent ? &newParent->GetGameObject() : nullptr;
  if (target == self._parent) return;
  for (GameObject* g = target; g; g = g->_parent)
    if (g == &self) return;  // would make a cycle

  const glm::vec3 worldPos = Position();
  const glm::quat worldRot = Rotation();
  const glm::vec3 worldScale = LossyScale();
  const bool wasActive = self.ActiveInHierarchy();

  // Take ownership out of the old owner.
  std::unique_ptr<GameObject> owned;
  auto take = [&](std::vector<std::unique_ptr<GameObject>>& list) {
    for (auto it = list.begin(); it != list.end(); ++it)
      if (it->get() == &self) {
        owned = std::move(*it);
        list.erase(it);
        return;
      }
  };
  if (self._parent) take(self._parent->_children);
  else if (self._scene) take(self._scene->_roots);
  if (!owned) return;

  Scene* scene = target ? target->_scene : self._scene;
  self._parent = target;
  if (target) target->_children.push_back(std::move(owned));
  else if (scene) scene->_roots.push_back(std::move(owned));

  // The subtree follows its new scene.
  std::vector<GameObject*> stack{&self};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    g->_scene = scene;
    for (auto& c : g->_children) stack.push_back(c.get());
  }

  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    const glm::vec3 parentScale = newParent ? newParent->LossyScale() : glm::vec3(1.0f);
    _localScale = glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0,
                            parentScale.y != 0 ? worldScale.y / parentScale.y : 0,
                            parentScale.z != 0 ? worldScale.z / parentScale.z : 0);
  }
  LocalChanged();
  Engine::Current().GetWorld().NoteStructureChanged();
  // Moving under an inactive parent (or out from under one) switches the subtree off (or on).
  const bool nowActive = self.ActiveInHierarchy();
  if (nowActive != wasActive && !self._suspended)
    Engine::Current().GetWorld().OnActivationChanged(self, nowActive);
}

size_t Transform::ChildCount() const { return GetGameObject()._children.size(); }
Transform* Transform::GetChild(size_t index) const {
  auto& children = GetGameObject()._children;
  return index < children.size() ? &children[index]->GetTransform() : nullptr;
}
Transform* Transform::Find(std::string_view path) const {
  GameObject* g = GetGameObject().FindChild(path);
  return g ? &g->GetTransform() : nullptr;
}

}  // namespace engine

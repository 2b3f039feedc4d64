// PhysicsWorld: the engine service that knows every registered collider. Reach it with
// engine.GetService<engine::PhysicsWorld>(). Once per fixed step (Phase::Physics) it takes the
// transforms that changed, updates only those colliders in its spatial grid, recomputes the
// contacts of triggers with any other collider that moved, and then delivers OnTriggerEnter /
// OnTriggerExit to every active component of both objects. Each contact enters once and exits once;
// a collider that is disabled sends its exits at the next step, one that is destroyed sends them
// to the surviving side before it goes; a scene being unloaded sends none. Colliders of one object,
// or of an object and its descendants, never form contacts. Also answers overlap and ray queries
// and runs the character mover. It does not simulate bodies: nothing falls or bounces.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Shape.h"
#include "engine/physics/SpatialGrid.h"

namespace engine {

enum class QueryTriggers { Collide, Ignore };

struct RaycastHit {
  Collider* collider = nullptr;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0, 1, 0};
  float distance = 0.0f;
};

class PhysicsWorld : public Service {
 public:
  static constexpr float kMaxRayDistance = 10000.0f;

  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The running engine's physics world if it exists (never creates one).
  static PhysicsWorld* Find();

  // One physics step: sync moved colliders, recompute trigger contacts, deliver events.
  void Step();
  // Brings moved colliders up to date in the grid now (queries and the mover call it).
  void SyncTransforms();

  // Colliders whose shape overlaps or touches the sphere, in grid order.
  std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                       QueryTriggers triggers = QueryTriggers::Collide);
  // Nearest collider hit by the ray within maxDistance (direction need not be unit length).
  // Colliders that contain the origin are not hit.
  bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
               float maxDistance = kMaxRayDistance, QueryTriggers triggers = QueryTriggers::Collide);

  // The character mover's work (CharacterController::Move calls it).
  CollisionFlags MoveCharacter(CharacterController& controller, const glm::vec3& displacement);

  // Called by colliders.
  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void RefreshCollider(Collider& collider);
  void ForgetCollider(Collider& collider);

  // Figures for tests and benchmarks.
  size_t ColliderCount() const { return _liveCount; }
  size_t ContactCount() const;
  // Colliders whose contacts the last Step recomputed.
  size_t LastStepUpdatedCount() const { return _lastUpdated; }
  const SpatialGrid& Grid() const { return _grid; }
  size_t MemoryBytes() const;

 private:
  struct Proxy {
    Collider* collider = nullptr;  // valid while `alive`: colliders unregister before they are freed
    GameObject* object = nullptr;
    Shape shape;
    Aabb bounds;
    SpatialGrid::CellRange cells;
    std::vector<uint32_t> contacts;  // partners' slots
    uint32_t stamp = 0;
    bool trigger = false;
    bool alive = false;
    bool queued = false;
  };
  struct Event {
    bool enter;
    Ref<Collider> a, b;
  };

  void UpdateProxy(uint32_t index);
  void QueueUpdate(uint32_t index);
  template <class F> void ForEachCandidate(const Aabb& bounds, F&& visit);
  void Deliver(const std::vector<Event>& events);
  static void DeliverTo(Collider& receiver, Collider& other, bool enter);
  static bool Related(const GameObject* a, const GameObject* b);
  static bool IsDescendantOrSelf(const GameObject* object, const GameObject* root);
  void ResolveCharacter(CharacterController& controller, glm::vec3& position, CollisionFlags& flags);

  Engine& _engine;
  int _phaseId = 0;
  SpatialGrid _grid;
  std::vector<Proxy> _proxies;
  std::vector<uint32_t> _free;
  std::vector<uint32_t> _updateQueue;
  std::vector<Event> _pendingExits;
  std::vector<uint32_t> _scratch;
  uint32_t _stamp = 0;
  size_t _liveCount = 0;
  size_t _lastUpdated = 0;
};

}  // namespace engine

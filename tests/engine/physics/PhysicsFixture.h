// Shared set-up for the physics tests: an engine per test, helpers that build collider objects,
// run exactly one fixed step, and a component that records the trigger events its object gets.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineFixture.h"

namespace physics_test {

// Writes "enter Other" / "exit Other" for every trigger event of its object.
class TriggerLog : public engine::Component {
 public:
  std::vector<std::string> events;
  void OnTriggerEnter(engine::Collider& other) override { events.push_back("enter " + other.GetGameObject().Name()); }
  void OnTriggerExit(engine::Collider& other) override { events.push_back("exit " + other.GetGameObject().Name()); }
};

class PhysicsTest : public testing_support::EngineTest {
 protected:
  // Ticks frames until exactly `n` more fixed steps have run.
  void FixedStep(int n = 1) {
    for (int i = 0; i < n; ++i) {
      const long before = engine::Time::FixedStepCount();
      while (engine::Time::FixedStepCount() == before) Tick();
    }
  }

  engine::PhysicsWorld& Physics() { return engine->Of<engine::PhysicsWorld>(); }

  engine::BoxCollider* Box(const char* name, glm::vec3 position, glm::vec3 size, bool trigger,
                           engine::Transform* parent = nullptr) {
    engine::GameObject* g = Create(name, parent);
    g->GetTransform().SetPosition(position);
    auto* box = g->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return box;
  }

  // A character standing with its feet at `feet`: capsule radius 0.5, height 2, centre 1 m up.
  engine::CharacterController* Character(const char* name, glm::vec3 feet) {
    engine::GameObject* g = Create(name);
    g->GetTransform().SetPosition(feet);
    auto* cc = g->AddComponent<engine::CharacterController>();
    cc->SetCenter({0, 1, 0});
    return cc;
  }

  static TriggerLog* Log(engine::Component* c) {
    auto* log = c->GetComponent<TriggerLog>();
    return log ? log : c->GetGameObject().AddComponent<TriggerLog>();
  }
};

}  // namespace physics_test

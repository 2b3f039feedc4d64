// The authored fields each physics component declares: the names documents use, and that each
// name writes the member the component reads back.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "PhysicsFixture.h"

namespace {

// A stand-in describer that writes a fixed value through every declared field.
template <class T>
struct WritingDescriber {
  // Borrowed, not owned: the component must outlive the describer.
  T* target;
  std::vector<std::string> names;
  // M is deduced from the member pointer. A field of a type not handled below is still listed by
  // name but keeps its old value.
  template <class M>
  void Field(const char* name, M T::*member) {
    // The name is added before the value is worked out, so positions count from 1.
    names.emplace_back(name);
    if constexpr (std::is_same_v<M, bool>) target->*member = true;
    // Position plus a quarter: the third field gets 3.25. Values that differ by position reveal a
    // name bound to the wrong member.
    if constexpr (std::is_same_v<M, float>) target->*member = 0.25f + static_cast<float>(names.size());
    if constexpr (std::is_same_v<M, int>) target->*member = 2;
    if constexpr (std::is_same_v<M, glm::vec3>) target->*member = glm::vec3(static_cast<float>(names.size()));
  }
};

// Runs the type's own static Describe with the writer above, so one call both overwrites the
// component's fields and returns their names in declared order.
template <class T>
std::vector<std::string> Describe(T& component) {
  WritingDescriber<T> d{&component, {}};
  T::Describe(d);
  return d.names;
}

using physics_test::PhysicsTest;
using Names = std::vector<std::string>;

TEST_F(PhysicsTest, ComponentsDescribeTheirDocumentFields) {
  engine::GameObject* g = Create("Holder");
  g->SetActive(false);  // not registered while fields are written
  auto* box = g->AddComponent<engine::BoxCollider>();
  EXPECT_EQ(Describe(*box), (Names{"isTrigger", "center", "size"}));
  EXPECT_TRUE(box->IsTrigger());
  // center is declared second and size third, hence 2 and 3 on every axis.
  EXPECT_EQ(box->Center(), glm::vec3(2));
  EXPECT_EQ(box->Size(), glm::vec3(3));

  auto* sphere = g->AddComponent<engine::SphereCollider>();
  EXPECT_EQ(Describe(*sphere), (Names{"isTrigger", "center", "radius"}));
  EXPECT_EQ(sphere->Radius(), 3.25f);

  auto* capsule = g->AddComponent<engine::CapsuleCollider>();
  EXPECT_EQ(Describe(*capsule), (Names{"isTrigger", "center", "radius", "height", "direction"}));
  EXPECT_EQ(capsule->Radius(), 3.25f);
  EXPECT_EQ(capsule->Height(), 4.25f);
  EXPECT_EQ(capsule->Direction(), 2);

  auto* cc = g->AddComponent<engine::CharacterController>();
  EXPECT_EQ(Describe(*cc), (Names{"radius", "height", "center", "skinWidth"}));
  EXPECT_EQ(cc->Radius(), 1.25f);
  EXPECT_EQ(cc->Height(), 2.25f);
  EXPECT_EQ(cc->Center(), glm::vec3(3));
  EXPECT_EQ(cc->SkinWidth(), 4.25f);
  // The controller is a collider but does not list isTrigger, so the writer never touched it.
  EXPECT_FALSE(cc->IsTrigger());
}

TEST_F(PhysicsTest, CapsuleDirectionAndFieldsShapeTheWorldCapsule) {
  engine::GameObject* g = Create("Log");
  g->GetTransform().SetPosition({0, 1, 0});
  auto* capsule = g->AddComponent<engine::CapsuleCollider>();
  capsule->SetDirection(0);  // along X
  capsule->SetRadius(0.5f);
  capsule->SetHeight(4);
  // The overlap query below has to report triggers as well as solid colliders.
  capsule->SetIsTrigger(true);
  const engine::Aabb b = capsule->Bounds();
  // The height of 4 includes the round caps, so the capsule reaches 2 to each side of its centre.
  EXPECT_NEAR(b.min.x, -2, 1e-5f);
  EXPECT_NEAR(b.max.x, 2, 1e-5f);
  EXPECT_NEAR(b.max.y, 1.5f, 1e-5f);
  // Seen by queries at its new shape straight away.
  EXPECT_EQ(Physics().OverlapSphere({1.8f, 1, 0}, 0.1f).size(), 1u);
  // Across its axis the capsule reaches only 0.5, while this sphere starts at z = 1.7.
  EXPECT_TRUE(Physics().OverlapSphere({0, 1, 1.8f}, 0.1f).empty());
}

}  // namespace

// The physics components are creatable by type name and read their fields from documents; a member
// of the wrong type is an error that names it.
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/physics/PhysicsTypes.h"

namespace {

// Fills a fresh registry with the physics types, then uses its entries to create components by
// name and read JSON into them. No engine or game object is involved, so creation and reading must
// work on a bare component.
TEST(PhysicsRegistration, ComponentsAreCreatedAndReadByName) {
  engine::TypeRegistry registry;
  engine::RegisterPhysicsTypes(registry);
  for (const char* name : {"BoxCollider", "SphereCollider", "CapsuleCollider", "CharacterController"}) {
    const auto* type = registry.FindComponent(name);
    ASSERT_NE(type, nullptr) << name;
    // The temporary returned by create lives until the end of this statement, long enough for the
    // cast and the check.
    EXPECT_NE(dynamic_cast<engine::Collider*>(type->create().get()), nullptr) << name;
  }

  const auto* box = registry.FindComponent("BoxCollider");
  auto component = box->create();
  engine::ReadContext context("Prefabs/Test.json");
  // Exceptions are turned off, so malformed text would give a discarded value instead of throwing.
  const auto json = nlohmann::json::parse(R"({"size": [20, 1, 15], "center": [0, 0.5, 0], "isTrigger": true})",
                                          nullptr, false);
  ASSERT_TRUE(box->read(*component, json, context).Ok());
  auto& collider = static_cast<engine::BoxCollider&>(*component);
  EXPECT_EQ(collider.Size(), glm::vec3(20, 1, 15));
  EXPECT_EQ(collider.Center(), glm::vec3(0, 0.5f, 0));
  EXPECT_TRUE(collider.IsTrigger());

  // Valid JSON with a wrong member type, so the failure comes from the read and not from parsing.
  const auto bad = nlohmann::json::parse(R"({"size": "big"})", nullptr, false);
  const engine::Status status = box->read(*component, bad, context);
  ASSERT_FALSE(status.Ok());
  EXPECT_NE(status.ErrorMessage().find("size"), std::string::npos) << status.ErrorMessage();
}

}  // namespace

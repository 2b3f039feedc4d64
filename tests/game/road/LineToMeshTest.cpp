// The line-to-mesh components: the band on the polyline's own object (moved to the origin), the
// squares on a new object, and objects without a polyline left alone.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/math/Euler.h"
#include "game/road/LineRendererToMesh.h"
#include "game/road/LineToMesh.h"
#include "tests/support/EngineFixture.h"

namespace {

using glm::vec3;
using testing_support::EngineTest;

// Builds small scenes, attaches a mesh-making component to an object, runs one frame with Tick and
// inspects the meshes, transforms and roots left behind. Components are configured before Tick,
// because the conversion is expected to have happened by the end of that frame. FindRoot looks
// through the active scene's root objects, which is how a mesh object made under a fixed name is
// found or shown to be absent.
class LineToMeshTest : public EngineTest {
 protected:
  engine::GameObject* FindRoot(const std::string& name) {
    // Only roots are searched and the first match wins, so an object under a parent would not be
    // found; no match gives null.
    for (engine::GameObject* g : World().ActiveScene()->Roots())
      if (g->Name() == name) return g;
    return nullptr;
  }
};

TEST_F(LineToMeshTest, BandIsShownOnTheLineObjectAtTheOrigin) {
  auto* go = Create("Fence");
  // Position, rotation and scale all start away from their defaults, so the identity checks at the
  // end can pass only if the component reset each of them.
  go->GetTransform().SetPosition(vec3(4, 5, 6));
  go->GetTransform().SetRotation(engine::EulerToQuat(vec3(0, 30, 0)));
  go->GetTransform().SetLocalScale(vec3(2, 2, 2));
  go->AddComponent<engine::LineRenderer>()->SetPositions({{0, 5, 0}, {0, 5, 10}, {10, 5, 10}});
  auto material = std::make_shared<engine::Material>();
  auto* band = go->AddComponent<LineToMesh>();
  band->SetHeight(2.0f);
  band->SetMaterial(material);
  Tick();

  auto* filter = go->GetComponent<engine::MeshFilter>();
  auto* renderer = go->GetComponent<engine::MeshRenderer>();
  ASSERT_NE(filter, nullptr);
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(band->GetMeshFilter(), filter);
  EXPECT_EQ(band->GetMeshRenderer(), renderer);
  EXPECT_EQ(renderer->SharedMaterial(), material);
  ASSERT_NE(filter->SharedMesh(), nullptr);
  // Two vertices per line point give 3 * 2 = 6, and two triangles for each of the 2 segments give
  // 2 * 6 = 12 indices.
  EXPECT_EQ(filter->SharedMesh()->vertices.size(), 6u);
  EXPECT_EQ(filter->SharedMesh()->IndexCount(), 12u);
  // Vertex 4 opens the third point's pair. Its x and z are the point's own 10 and 10, untouched by
  // the object's old offset and scale, and its y is the set height 2, not the line's 5 or the sum
  // 7.
  EXPECT_EQ(filter->SharedMesh()->vertices[4], vec3(10, 2, 10));
  EXPECT_EQ(go->GetTransform().Position(), vec3(0.0f));
  EXPECT_EQ(go->GetTransform().LocalScale(), vec3(1.0f));
  EXPECT_NEAR(glm::distance(go->GetTransform().Forward(), vec3(0, 0, 1)), 0.0f, 1e-6f);
}

TEST_F(LineToMeshTest, SquaresGoToANewObjectAndTheLineStays) {
  auto* go = Create("Dots");
  auto* line = go->AddComponent<engine::LineRenderer>();
  line->SetPositions({{0, 0, 0}, {0, 0, 4}});
  auto material = std::make_shared<engine::Material>();
  go->AddComponent<LineRendererToMesh>()->SetMaterial(material);
  Tick();

  engine::GameObject* made = FindRoot(LineRendererToMesh::kObjectName);
  ASSERT_NE(made, nullptr);
  EXPECT_NE(made, go);
  auto* filter = made->GetComponent<engine::MeshFilter>();
  ASSERT_NE(filter, nullptr);
  ASSERT_NE(filter->SharedMesh(), nullptr);
  // Each point gets its own square: 2 points * 4 corners = 8 vertices, and 2 squares * 6 indices =
  // 12.
  EXPECT_EQ(filter->SharedMesh()->vertices.size(), 8u);
  EXPECT_EQ(filter->SharedMesh()->IndexCount(), 12u);
  EXPECT_EQ(made->GetComponent<engine::MeshRenderer>()->SharedMaterial(), material);
  EXPECT_EQ(go->GetComponent<engine::LineRenderer>(), line);
  EXPECT_EQ(line->PositionCount(), 2);
  // The line's own object must gain no mesh filter, in contrast to the band component, which puts
  // one there.
  EXPECT_EQ(go->GetComponent<engine::MeshFilter>(), nullptr);
}

TEST_F(LineToMeshTest, WithoutAPolylineNothingIsMade) {
  auto* a = Create("A");
  a->GetTransform().SetPosition(vec3(1, 2, 3));
  a->AddComponent<LineToMesh>();
  Create("B")->AddComponent<LineRendererToMesh>();
  // Counted after both objects exist, so any extra root made during the frame changes the number.
  const size_t roots = World().ActiveScene()->RootCount();
  Tick();
  EXPECT_EQ(a->GetComponent<engine::MeshFilter>(), nullptr);
  EXPECT_EQ(a->GetComponent<engine::MeshRenderer>(), nullptr);
  EXPECT_EQ(a->GetTransform().Position(), vec3(1, 2, 3));
  EXPECT_EQ(World().ActiveScene()->RootCount(), roots);
  EXPECT_EQ(FindRoot(LineRendererToMesh::kObjectName), nullptr);
}

TEST_F(LineToMeshTest, EmptyPolylineGivesAnEmptyBand) {
  auto* go = Create("Empty");
  // A line with no points is not the same as no line: the filter and its mesh are still made, only
  // with nothing in them.
  go->AddComponent<engine::LineRenderer>();
  go->AddComponent<LineToMesh>();
  Tick();
  auto* filter = go->GetComponent<engine::MeshFilter>();
  ASSERT_NE(filter, nullptr);
  EXPECT_TRUE(filter->SharedMesh()->vertices.empty());
  EXPECT_EQ(filter->SharedMesh()->IndexCount(), 0u);
}

}  // namespace

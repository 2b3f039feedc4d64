// The road mesh drawers in a running engine: the holder object and its one mesh, materials and
// tiling, drawing from a polyline once before the first frame, and the inputs that draw nothing.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Transform.h"
#include "game/road/RoadMeshDrawer.h"
#include "game/road/RoadMeshDrawer2.h"
#include "tests/support/EngineFixture.h"

namespace {

using glm::vec3;
using testing_support::EngineTest;

// Runs the drawers inside a live scene: points go into a path component, the sampled path becomes
// a mesh, and the mesh is shown by a separate holder object. MakeDrawer puts the path and the
// chosen drawer type on one object and links them, keeping the path for later checks. Holders
// lists the live roots with the default holder name, so tests can tell reuse from duplication.
// RoadMeshDrawer2 is drawn by explicit calls, while RoadMeshDrawer is also expected to draw its
// assigned line by itself in the first frame.
class RoadMeshDrawerTest : public EngineTest {
 protected:
  template <class Drawer>
  Drawer* MakeDrawer() {
    auto* go = Create("Road");
    path = go->AddComponent<engine::PathCreator>();
    // One sample per metre keeps the expected counts easy to work out: a 10 m road has 11 points.
    path->SetSpacing(1.0f);
    auto* drawer = go->AddComponent<Drawer>();
    drawer->SetPathCreator(path);
    return drawer;
  }
  std::vector<engine::GameObject*> Holders() {
    std::vector<engine::GameObject*> out;
    // Objects already marked for destruction are skipped, as they may stay among the roots until
    // the frame ends.
    for (engine::GameObject* g : World().ActiveScene()->Roots())
      if (g->Name() == RoadMeshDrawerBase::kHolderName && !g->IsDestroyPending()) out.push_back(g);
    return out;
  }
  engine::PathCreator* path = nullptr;
};

TEST_F(RoadMeshDrawerTest, DrawBuildsTheRoadOnAHolderAtTheOrigin) {
  auto* drawer = MakeDrawer<RoadMeshDrawer2>();
  drawer->GetTransform().SetPosition(vec3(5, 0, 0));  // the path's points are local to it
  drawer->Draw({{0, 0, 0}, {0, 0, 10}});

  ASSERT_EQ(Holders().size(), 1u);
  engine::GameObject* holder = drawer->MeshHolder();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->GetTransform().Parent(), nullptr);
  EXPECT_NE(holder, &drawer->GetGameObject());
  auto* filter = holder->GetComponent<engine::MeshFilter>();
  ASSERT_NE(filter, nullptr);
  ASSERT_NE(holder->GetComponent<engine::MeshRenderer>(), nullptr);
  EXPECT_EQ(filter->SharedMesh(), drawer->GetMesh());

  const engine::Mesh& mesh = *drawer->GetMesh();
  ASSERT_EQ(drawer->Path()->NumPoints(), 11u);
  // The counts follow from 11 points and 10 segments: 11 * 8 = 88 vertices, 10 * 6 = 60 indices
  // for the top and the underside, and 10 * 12 = 120 for the sides.
  EXPECT_EQ(mesh.vertices.size(), 88u);
  EXPECT_EQ(mesh.subMeshes.at(0).size(), 60u);
  EXPECT_EQ(mesh.subMeshes.at(1).size(), 60u);
  EXPECT_EQ(mesh.subMeshes.at(2).size(), 120u);
  // World coordinates: the band runs along x = 5 +- 0.4.
  for (const vec3& v : mesh.vertices) {
    // The mesh must already contain the drawer's offset of 5, giving x = 4.6 or 5.4, because the
    // holder sits at the origin and adds nothing.
    EXPECT_NEAR(std::abs(v.x - 5.0f), 0.4f, 1e-4f);
    EXPECT_TRUE(std::abs(v.y) < 1e-5f || std::abs(v.y + 0.15f) < 1e-5f) << v.y;
  }
}

TEST_F(RoadMeshDrawerTest, DrawingTwiceReusesOneHolderAndOneMesh) {
  auto* drawer = MakeDrawer<RoadMeshDrawer2>();
  drawer->Draw({{0, 0, 0}, {0, 0, 4}});
  engine::GameObject* holder = drawer->MeshHolder();
  // Holding a shared pointer keeps the first mesh alive, so the later comparison cannot match a
  // new mesh that happens to reuse its address.
  const std::shared_ptr<engine::Mesh> mesh = drawer->GetMesh();
  holder->GetTransform().SetPosition(vec3(3, 3, 3));  // whatever moved it, the next draw resets it
  drawer->Draw({{0, 0, 0}, {0, 0, 8}, {4, 0, 12}});
  EXPECT_EQ(drawer->MeshHolder(), holder);
  EXPECT_EQ(drawer->GetMesh(), mesh);
  EXPECT_EQ(Holders().size(), 1u);
  // A second draw must find the existing filter and renderer and not add another pair to the
  // holder.
  EXPECT_EQ(holder->GetComponents<engine::MeshFilter>().size(), 1u);
  EXPECT_EQ(holder->GetComponents<engine::MeshRenderer>().size(), 1u);
  EXPECT_EQ(holder->GetTransform().Position(), vec3(0.0f));
  EXPECT_EQ(mesh->vertices.size(), 8 * drawer->Path()->NumPoints());

  // A holder destroyed in between is made again; the mesh object lives on.
  engine::Destroy(holder);
  // The frame lets the destruction finish, so the next draw starts with no holder.
  Tick();
  drawer->Draw({{0, 0, 0}, {0, 0, 2}});
  ASSERT_NE(drawer->MeshHolder(), nullptr);
  EXPECT_EQ(Holders().size(), 1u);
  EXPECT_EQ(drawer->GetMesh(), mesh);
  // The new holder comes with a new filter, which has to be given the surviving mesh again.
  EXPECT_EQ(drawer->MeshHolder()->GetComponent<engine::MeshFilter>()->SharedMesh(), mesh);
}

TEST_F(RoadMeshDrawerTest, APresetHolderIsUsed) {
  auto* preset = Create("My Holder");
  auto* drawer = MakeDrawer<RoadMeshDrawer2>();
  drawer->SetMeshHolder(preset);
  drawer->Draw({{0, 0, 0}, {0, 0, 2}});
  EXPECT_EQ(drawer->MeshHolder(), preset);
  // The preset has a different name, so an empty list means that no default holder was made beside
  // it.
  EXPECT_TRUE(Holders().empty());
  EXPECT_NE(preset->GetComponent<engine::MeshFilter>(), nullptr);
}

TEST_F(RoadMeshDrawerTest, TooFewPointsDrawNothingAndKeepThePreviousRoad) {
  auto* drawer = MakeDrawer<RoadMeshDrawer2>();
  // With no earlier road, a single point must not even create the holder.
  drawer->Draw({{1, 0, 0}});
  EXPECT_EQ(drawer->MeshHolder(), nullptr);
  EXPECT_TRUE(Holders().empty());

  drawer->Draw({{0, 0, 0}, {0, 0, 5}});
  const uint64_t version = drawer->GetMesh()->Version();
  const size_t vertices = drawer->GetMesh()->vertices.size();
  for (const std::vector<vec3>& points : {std::vector<vec3>{}, std::vector<vec3>{{9, 9, 9}}}) {
    drawer->Draw(points);
    // An equal version shows that the mesh was not rebuilt, which the vertex count alone could not
    // tell.
    EXPECT_EQ(drawer->GetMesh()->Version(), version);
    EXPECT_EQ(drawer->GetMesh()->vertices.size(), vertices);
    // The path still has the two points of the last good road, so the rejected input must not
    // reach the path component either.
    EXPECT_EQ(path->Points().size(), 2u);
  }
}

TEST_F(RoadMeshDrawerTest, CoincidentPointsGiveAnEmptyMesh) {
  auto* drawer = MakeDrawer<RoadMeshDrawer2>();
  drawer->Draw({{0, 0, 0}, {0, 0, 5}});
  // Three points pass the count check but span no length. Unlike too few points, this replaces the
  // earlier road with an empty mesh.
  drawer->Draw({{2, 2, 2}, {2, 2, 2}, {2, 2, 2}});
  EXPECT_TRUE(drawer->GetMesh()->vertices.empty());
  EXPECT_EQ(drawer->GetMesh()->IndexCount(), 0u);
}

TEST_F(RoadMeshDrawerTest, WithoutAPathComponentNothingHappens) {
  // No path is linked here, and both ways of asking for a mesh must return without making a holder
  // or a mesh.
  auto* drawer = Create("Road")->AddComponent<RoadMeshDrawer2>();
  drawer->Draw({{0, 0, 0}, {0, 0, 5}});
  drawer->PathUpdated();
  EXPECT_EQ(drawer->MeshHolder(), nullptr);
  EXPECT_EQ(drawer->GetMesh(), nullptr);
  EXPECT_TRUE(Holders().empty());
}

TEST_F(RoadMeshDrawerTest, MaterialsAndTilingOnlyWhenBothMaterialsAreSet) {
  auto road = std::make_shared<engine::Material>();
  auto under = std::make_shared<engine::Material>();
  auto before = std::make_shared<engine::Material>();

  auto* drawer = MakeDrawer<RoadMeshDrawer2>();
  drawer->SetTextureTiling(7.0f);
  drawer->SetRoadMaterial(road);  // only one of the two
  drawer->Draw({{0, 0, 0}, {0, 0, 5}});
  auto* renderer = drawer->GetMeshRenderer();
  ASSERT_NE(renderer, nullptr);
  // A marker material is put in by hand; if it is still there after the next draw, the drawer left
  // the renderer's list alone.
  renderer->SetSharedMaterials({before});
  drawer->Draw({{0, 0, 0}, {0, 0, 6}});
  EXPECT_EQ(renderer->SharedMaterials(), (std::vector<std::shared_ptr<engine::Material>>{before}));
  EXPECT_EQ(road->TextureScale(), glm::vec2(1, 1));

  drawer->SetUndersideMaterial(under);
  drawer->Draw({{0, 0, 0}, {0, 0, 6}});
  // One entry for each of the three index lists: the road material on the top, and the underside
  // material on both the underside and the sides.
  EXPECT_EQ(renderer->SharedMaterials(), (std::vector<std::shared_ptr<engine::Material>>{road, under, under}));
  // Tiling goes into the second component because v runs along the road; the scale across it stays
  // 1, and the underside material is not scaled at all.
  EXPECT_EQ(road->TextureScale(), glm::vec2(1, 7));
  EXPECT_EQ(under->TextureScale(), glm::vec2(1, 1));
}

TEST_F(RoadMeshDrawerTest, PolylineDrawerDrawsItsLineOnceBeforeTheFirstFrame) {
  auto* drawer = MakeDrawer<RoadMeshDrawer>();
  auto* line = Create("Line")->AddComponent<engine::LineRenderer>();
  line->SetPositions({{0, 0, 0}, {0, 0, 3}, {3, 0, 6}});
  drawer->SetLineRenderer(line);
  // Assigning the line draws nothing by itself; the road appears only once a frame runs.
  EXPECT_EQ(drawer->MeshHolder(), nullptr);
  Tick();
  ASSERT_NE(drawer->MeshHolder(), nullptr);
  EXPECT_EQ(path->Points(), line->Positions());
  const uint64_t version = drawer->GetMesh()->Version();
  Tick(3);
  EXPECT_EQ(drawer->GetMesh()->Version(), version);  // once only

  line->SetPositions({{0, 0, 0}, {0, 0, 9}});
  // After the automatic draw, a changed line needs an explicit Draw; the new path length of 9
  // confirms that the new points were used.
  drawer->Draw(*line);
  EXPECT_NEAR(drawer->Path()->length, 9.0f, 1e-3f);
}

TEST_F(RoadMeshDrawerTest, PolylineDrawerWithoutALineDrawsNothing) {
  auto* drawer = MakeDrawer<RoadMeshDrawer>();
  // The automatic draw must put up with a missing line, so two frames pass without a holder being
  // made.
  Tick(2);
  EXPECT_EQ(drawer->MeshHolder(), nullptr);
  EXPECT_TRUE(Holders().empty());
}

}  // namespace

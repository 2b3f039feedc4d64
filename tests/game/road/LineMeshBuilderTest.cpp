// Meshes from polyline points: the band standing on y = 0 and the squares around each point.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/road/LineMeshBuilder.h"

namespace {

using glm::vec2;
using glm::vec3;

TEST(LineMeshBuilderTest, BandOfThreePoints) {
  engine::Mesh mesh;
  LineMeshBuilder::BuildBand({{0, 5, 0}, {0, 5, 10}, {10, 5, 10}}, 2.0f, mesh);
  ASSERT_EQ(mesh.vertices.size(), 6u);
  const std::vector<vec3> expected = {{0, 2, 0}, {0, 0, 0}, {0, 2, 10}, {0, 0, 10}, {10, 2, 10}, {10, 0, 10}};
  EXPECT_EQ(mesh.vertices, expected);
  const std::vector<vec2> uv = {{0, 1}, {0, 0}, {1.0f / 3, 1}, {1.0f / 3, 0}, {2.0f / 3, 1}, {2.0f / 3, 0}};
  EXPECT_EQ(mesh.uv, uv);
  ASSERT_EQ(mesh.SubMeshCount(), 1u);
  EXPECT_EQ(mesh.subMeshes[0], (std::vector<uint32_t>{0, 2, 1, 2, 3, 1, 2, 4, 3, 4, 5, 3}));
  // Normals from the triangles: the first wall faces +x, the second -z; the shared edge's vertices
  // sum the (equal-area) triangles they belong to: vertex 2 two of the first wall and one of the
  // second, vertex 3 the other way round.
  ASSERT_EQ(mesh.normals.size(), 6u);
  const float r = 1.0f / std::sqrt(5.0f);
  const std::vector<vec3> normals = {{1, 0, 0}, {1, 0, 0}, {2 * r, 0, -r}, {r, 0, -2 * r}, {0, 0, -1}, {0, 0, -1}};
  for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(glm::distance(mesh.normals[i], normals[i]), 0.0f, 1e-5f) << i;
}

TEST(LineMeshBuilderTest, BandEdgeCases) {
  struct Case {
    const char* name;
    std::vector<vec3> points;
    size_t vertices;
    size_t indices;
  };
  const std::vector<Case> cases = {
      {"no points", {}, 0, 0},
      {"one point", {{1, 1, 1}}, 2, 0},
      {"two points", {{0, 0, 0}, {1, 0, 0}}, 4, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Mesh mesh;
    LineMeshBuilder::BuildBand({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}}, 1.0f, mesh);  // old contents
    LineMeshBuilder::BuildBand(c.points, 1.0f, mesh);
    EXPECT_EQ(mesh.vertices.size(), c.vertices);
    EXPECT_EQ(mesh.uv.size(), c.vertices);
    EXPECT_EQ(mesh.IndexCount(), c.indices);
  }
}

TEST(LineMeshBuilderTest, SquaresAroundEachPoint) {
  engine::Mesh mesh;
  LineMeshBuilder::BuildSquares({{0, 0, 0}, {5, 2, 3}}, mesh);
  ASSERT_EQ(mesh.vertices.size(), 8u);
  const std::vector<vec3> expected = {{-1, 1, 0}, {1, 1, 0}, {-1, -1, 0}, {1, -1, 0},
                                      {4, 3, 3},  {6, 3, 3}, {4, 1, 3},   {6, 1, 3}};
  EXPECT_EQ(mesh.vertices, expected);
  const std::vector<vec2> uv = {{0, 1}, {1, 1}, {0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 0}};
  EXPECT_EQ(mesh.uv, uv);
  ASSERT_EQ(mesh.SubMeshCount(), 1u);
  EXPECT_EQ(mesh.subMeshes[0], (std::vector<uint32_t>{0, 2, 1, 1, 2, 3, 4, 6, 5, 5, 6, 7}));
  EXPECT_TRUE(mesh.normals.empty());
}

TEST(LineMeshBuilderTest, SquaresOfNoPointsAreEmpty) {
  engine::Mesh mesh;
  LineMeshBuilder::BuildSquares({{0, 0, 0}}, mesh);
  LineMeshBuilder::BuildSquares({}, mesh);
  EXPECT_TRUE(mesh.vertices.empty());
  EXPECT_EQ(mesh.IndexCount(), 0u);
}

}  // namespace

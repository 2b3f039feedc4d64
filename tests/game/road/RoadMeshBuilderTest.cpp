// The road band mesh: vertex blocks, normals, texture coordinates, the three index lists and their
// winding, the width sign, the flattened frame, and refilling one mesh in place.
#include <gtest/gtest.h>

#include <vector>

#include "engine/path/BezierPath.h"
#include "game/road/RoadMeshBuilder.h"

namespace {

using glm::vec2;
using glm::vec3;

// A straight path along +z from 0 to `length`, one point per metre, normals along +x.
engine::VertexPath StraightPath(int length) {
  engine::VertexPath p;
  for (int i = 0; i <= length; ++i) {
    p.positions.push_back(vec3(0, 0, static_cast<float>(i)));
    p.tangents.push_back(vec3(0, 0, 1));
    p.normals.push_back(vec3(1, 0, 0));
    // Times run from 0 at the first point to 1 at the last, so length must be at least 1; a length
    // of 0 would divide zero by zero.
    p.times.push_back(static_cast<float>(i) / static_cast<float>(length));
  }
  p.length = static_cast<float>(length);
  return p;
}

void ExpectVec(const vec3& actual, const vec3& expected, const char* what, size_t index) {
  // Compares by distance, so one small tolerance covers all three axes together; what and index
  // only label a failure.
  EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-5f)
      << what << " " << index << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

TEST(RoadMeshBuilderTest, StraightPathGivesTheExactBlocksAndIndexLists) {
  const engine::VertexPath path = StraightPath(10);
  engine::Mesh mesh;
  RoadMeshBuilder::Build(path, 0.4f, 0.15f, false, mesh);
  // Ten metres at one point per metre make 11 points, counting both ends, and therefore 10
  // segments.
  const size_t n = 11;
  ASSERT_EQ(mesh.vertices.size(), 8 * n);
  ASSERT_EQ(mesh.normals.size(), 8 * n);
  ASSERT_EQ(mesh.uv.size(), 8 * n);
  ASSERT_EQ(mesh.SubMeshCount(), 3u);
  // Two triangles per segment for the top and two for the underside give 60 indices each; the
  // third list holds both sides and so has 120.
  EXPECT_EQ(mesh.subMeshes[0].size(), 6 * (n - 1));
  EXPECT_EQ(mesh.subMeshes[1].size(), 6 * (n - 1));
  EXPECT_EQ(mesh.subMeshes[2].size(), 12 * (n - 1));
  EXPECT_TRUE(mesh.colors.empty());

  const vec3 up(0, 1, 0), right(1, 0, 0);
  for (size_t k = 0; k < n; ++k) {
    const float z = static_cast<float>(k);
    // Order within a block of eight: top left, top right, bottom left, bottom right, then the same
    // four positions again. The repeats exist so that the side faces can have sideways normals
    // while the top and underside keep vertical ones.
    const vec3 expectedPos[8] = {{-0.4f, 0, z},     {0.4f, 0, z},     {-0.4f, -0.15f, z}, {0.4f, -0.15f, z},
                                 {-0.4f, 0, z},     {0.4f, 0, z},     {-0.4f, -0.15f, z}, {0.4f, -0.15f, z}};
    const vec3 expectedNormal[8] = {up, up, -up, -up, -right, right, -right, right};
    for (size_t j = 0; j < 8; ++j) {
      ExpectVec(mesh.vertices[8 * k + j], expectedPos[j], "vertex", 8 * k + j);
      ExpectVec(mesh.normals[8 * k + j], expectedNormal[j], "normal", 8 * k + j);
    }
    const float t = path.times[k];
    // Only the top pair is textured: u goes 0 to 1 from left to right and v follows the path's
    // time. The other six vertices stay at (0, 0).
    EXPECT_EQ(mesh.uv[8 * k + 0], vec2(0, t));
    EXPECT_EQ(mesh.uv[8 * k + 1], vec2(1, t));
    for (size_t j = 2; j < 8; ++j) EXPECT_EQ(mesh.uv[8 * k + j], vec2(0, 0)) << 8 * k + j;
  }

  // Segment k = 3, block start b = 24.
  const std::vector<uint32_t> top(mesh.subMeshes[0].begin() + 18, mesh.subMeshes[0].begin() + 24);
  // The offsets follow from k = 3: the top and underside lists use 6 indices per segment, so 3 * 6
  // = 18, and the side list uses 12, so 3 * 12 = 36.
  const std::vector<uint32_t> under(mesh.subMeshes[1].begin() + 18, mesh.subMeshes[1].begin() + 24);
  const std::vector<uint32_t> sides(mesh.subMeshes[2].begin() + 36, mesh.subMeshes[2].begin() + 48);
  // With blocks starting at 24 and 32, the first triangle is this point's left, the next point's
  // left, this point's right; the second closes the quad with 33, the next point's right.
  EXPECT_EQ(top, (std::vector<uint32_t>{24, 32, 25, 25, 32, 33}));
  // The underside uses offsets 2 and 3 of both blocks and winds the opposite way to the top, so
  // that it faces down.
  EXPECT_EQ(under, (std::vector<uint32_t>{35, 34, 27, 27, 34, 26}));
  // Sides draw on offsets 4 to 7 only: the even ones (28, 30, 36, 38) form the left face, the odd
  // ones (29, 31, 37, 39) the right.
  EXPECT_EQ(sides, (std::vector<uint32_t>{28, 30, 38, 36, 28, 38, 29, 39, 31, 37, 39, 29}));

  // The last block is used only by the last segment's triangles.
  uint32_t largest = 0;
  for (auto& list : mesh.subMeshes)
    for (uint32_t i : list) largest = std::max(largest, i);
  // Reaching exactly 87 shows both that no index runs past the 88 vertices and that the final
  // block is in use.
  EXPECT_EQ(largest, 8 * n - 1);
}

// Checks every triangle's facing, cross(b - a, c - a), against the expected outward direction.
void ExpectWinding(const engine::Mesh& mesh, const engine::VertexPath& path) {
  // The cross product of two edges points to the side from which the triangle appears
  // counter-clockwise, so swapping two indices flips its sign.
  const auto facing = [&](const std::vector<uint32_t>& list, size_t i) {
    return glm::cross(mesh.vertices[list[i + 1]] - mesh.vertices[list[i]],
                      mesh.vertices[list[i + 2]] - mesh.vertices[list[i]]);
  };
  // Written as k + 1 < count because the count is unsigned: subtracting 1 from an empty path's
  // count would wrap round to a huge number.
  for (size_t k = 0; k + 1 < path.NumPoints(); ++k) {
    // For a straight path this is +z cross +x = +y. On a curve the frame at the segment's first
    // point stands for the whole segment, which is enough because only the sign of the dot product
    // is tested.
    const vec3 up = glm::cross(path.tangents[k], path.normals[k]);
    const vec3 right = path.normals[k];
    for (size_t i = 6 * k; i < 6 * k + 6; i += 3) {
      EXPECT_GT(glm::dot(facing(mesh.subMeshes[0], i), up), 0.0f) << "top, segment " << k;
      EXPECT_LT(glm::dot(facing(mesh.subMeshes[1], i), up), 0.0f) << "underside, segment " << k;
    }
    // The first two triangles of each group of twelve indices belong to the left side and the last
    // two to the right.
    const size_t s = 12 * k;
    EXPECT_LT(glm::dot(facing(mesh.subMeshes[2], s), right), 0.0f) << "left side, segment " << k;
    EXPECT_LT(glm::dot(facing(mesh.subMeshes[2], s + 3), right), 0.0f) << "left side, segment " << k;
    EXPECT_GT(glm::dot(facing(mesh.subMeshes[2], s + 6), right), 0.0f) << "right side, segment " << k;
    EXPECT_GT(glm::dot(facing(mesh.subMeshes[2], s + 9), right), 0.0f) << "right side, segment " << k;
  }
}

TEST(RoadMeshBuilderTest, FacesPointOutwardsOnStraightAndCurvedPaths) {
  auto bezier = engine::BezierPath::Through({{0, 0, 0}, {3, 1, 4}, {-2, 2, 8}, {0, 0, 12}});
  ASSERT_TRUE(bezier.Ok());
  // The curved path bends both ways and changes height, so the winding is also tested where the
  // frame turns from point to point.
  const std::vector<engine::VertexPath> paths = {StraightPath(4),
                                                 engine::VertexPath::Sample(bezier.Value(), 0.5f, vec3(0, 1, 0))};
  for (const engine::VertexPath& path : paths) {
    engine::Mesh mesh;
    RoadMeshBuilder::Build(path, 0.4f, 0.15f, false, mesh);
    ExpectWinding(mesh, path);
  }
}

TEST(RoadMeshBuilderTest, NegativeWidthGivesTheSameMesh) {
  const engine::VertexPath path = StraightPath(5);
  engine::Mesh positive, negative;
  RoadMeshBuilder::Build(path, 0.4f, 0.15f, false, positive);
  RoadMeshBuilder::Build(path, -0.4f, 0.15f, false, negative);
  // Exact equality is asked for, not closeness: a negative width must not mirror the band, which
  // would swap left with right and turn the faces inside out.
  EXPECT_EQ(positive.vertices, negative.vertices);
  EXPECT_EQ(positive.normals, negative.normals);
  EXPECT_EQ(positive.uv, negative.uv);
  EXPECT_EQ(positive.subMeshes, negative.subMeshes);
}

TEST(RoadMeshBuilderTest, FlattenedSurfaceLiesAcrossTheUpVectorWithUnitWidth) {
  // A climbing path whose normals lean over: flattened, the band keeps level edges exactly w from
  // the path and faces the up vector.
  engine::VertexPath path;
  const vec3 tangent = glm::normalize(vec3(0, 0.6f, 0.8f));
  // Removing the part along the tangent keeps the normal perpendicular to the path. It becomes (1,
  // 0.64, -0.48) before normalising, so it clearly tilts upwards.
  const vec3 leaning = glm::normalize(vec3(1, 1, 0) - tangent * glm::dot(vec3(1, 1, 0), tangent));
  for (int i = 0; i < 3; ++i) {
    path.positions.push_back(tangent * static_cast<float>(i));
    path.tangents.push_back(tangent);
    path.normals.push_back(leaning);
    path.times.push_back(0.5f * static_cast<float>(i));
  }
  engine::Mesh mesh;
  RoadMeshBuilder::Build(path, 0.4f, 0.15f, true, mesh);
  for (size_t k = 0; k < 3; ++k) {
    const vec3 p = path.positions[k];
    // The up vector crossed with this tangent has length 0.8, so an unnormalised direction would
    // put the edge at 0.32; the full 0.4 is required.
    ExpectVec(mesh.vertices[8 * k + 0], p + vec3(-0.4f, 0, 0), "left edge", k);
    ExpectVec(mesh.vertices[8 * k + 1], p + vec3(0.4f, 0, 0), "right edge", k);
    // Thickness is taken straight down along y, not at right angles to the slope, so x and z match
    // the top edge.
    ExpectVec(mesh.vertices[8 * k + 3], p + vec3(0.4f, -0.15f, 0), "right bottom", k);
    ExpectVec(mesh.normals[8 * k + 0], vec3(0, 1, 0), "top normal", k);
    ExpectVec(mesh.normals[8 * k + 5], vec3(1, 0, 0), "right side normal", k);
  }
}

TEST(RoadMeshBuilderTest, FewerThanTwoPointsLeaveTheMeshEmpty) {
  engine::Mesh mesh;
  // The mesh is filled first, so that finding it empty later proves that Build cleared it and did
  // not merely leave it alone.
  RoadMeshBuilder::Build(StraightPath(3), 0.4f, 0.15f, false, mesh);
  ASSERT_FALSE(mesh.vertices.empty());
  engine::VertexPath single = StraightPath(1);
  // One entry is taken off every per-point list, keeping them the same length and leaving a path
  // of exactly one point.
  single.positions.pop_back();
  single.tangents.pop_back();
  single.normals.pop_back();
  single.times.pop_back();
  for (const engine::VertexPath& p : {engine::VertexPath{}, single}) {
    RoadMeshBuilder::Build(p, 0.4f, 0.15f, false, mesh);
    EXPECT_TRUE(mesh.vertices.empty());
    EXPECT_EQ(mesh.IndexCount(), 0u);
  }
}

TEST(RoadMeshBuilderTest, RebuildRefillsTheSameStorageAndBumpsTheVersion) {
  engine::Mesh mesh;
  // The larger road comes first: 21 points need 168 vertices, so the 88 of the second road fit in
  // the memory already held.
  RoadMeshBuilder::Build(StraightPath(20), 0.4f, 0.15f, false, mesh);
  const glm::vec3* storage = mesh.vertices.data();
  const uint64_t version = mesh.Version();
  RoadMeshBuilder::Build(StraightPath(10), 0.5f, 0.15f, false, mesh);
  // An unchanged data pointer shows that the vertex array was refilled without a new allocation.
  EXPECT_EQ(mesh.vertices.data(), storage);
  EXPECT_GT(mesh.Version(), version);
  EXPECT_EQ(mesh.vertices.size(), 88u);
  // Vertex 1 is the top right corner of the first block, so its x is the new width of 0.5, not the
  // earlier 0.4.
  EXPECT_NEAR(mesh.vertices[1].x, 0.5f, 1e-6f);
}

}  // namespace

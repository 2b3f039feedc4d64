// Built-in meshes: well-formed and front faces pointing outward (clockwise seen from outside).
#include <gtest/gtest.h>

#include "engine/render/BuiltinMeshes.h"

namespace {

// Checks each built-in mesh from a table of paths and expected half extents: array sizes, index
// ranges, bounds and the winding of every triangle. A second test covers lookup, where an unknown
// path gives null and a repeated one gives the same mesh object.
struct MeshCase {
  const char* path;
  glm::vec3 halfExtent;  // expected bounds
};

TEST(BuiltinMeshes, WellFormedWithOutwardFacingTriangles) {
  const MeshCase cases[] = {
      {"Meshes/Box", {0.5f, 0.5f, 0.5f}},      {"Meshes/Sphere", {0.5f, 0.5f, 0.5f}},
      {"Meshes/Cylinder", {0.5f, 1.0f, 0.5f}}, {"Meshes/Capsule", {0.5f, 1.0f, 0.5f}},
      {"Meshes/Quad", {0.5f, 0.5f, 0.0f}},     {"Meshes/Plane", {5.0f, 0.0f, 5.0f}},
  };
  for (const MeshCase& c : cases) {
    SCOPED_TRACE(c.path);
    auto mesh = engine::FindBuiltinMesh(c.path);
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->SubMeshCount(), 1u);
    ASSERT_EQ(mesh->normals.size(), mesh->vertices.size());
    ASSERT_EQ(mesh->uv.size(), mesh->vertices.size());
    const auto& idx = mesh->subMeshes[0];
    ASSERT_GT(idx.size(), 0u);
    ASSERT_EQ(idx.size() % 3, 0u);
    // Starts inside out, so the first vertex replaces both bounds.
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (auto& v : mesh->vertices) {
      lo = glm::min(lo, v);
      hi = glm::max(hi, v);
    }
    EXPECT_NEAR(hi.x, c.halfExtent.x, 1e-4f);
    EXPECT_NEAR(-lo.x, c.halfExtent.x, 1e-4f);
    EXPECT_NEAR(hi.y, c.halfExtent.y, 1e-4f);
    EXPECT_NEAR(hi.z, c.halfExtent.z, 1e-4f);
    for (size_t t = 0; t < idx.size(); t += 3) {
      // ASSERT rather than EXPECT: a bad index has to end the test before it is used to read a
      // vertex below.
      ASSERT_LT(idx[t], mesh->vertices.size());
      ASSERT_LT(idx[t + 1], mesh->vertices.size());
      ASSERT_LT(idx[t + 2], mesh->vertices.size());
      const glm::vec3 a = mesh->vertices[idx[t]], b = mesh->vertices[idx[t + 1]], d = mesh->vertices[idx[t + 2]];
      // Its direction depends on the order of the three corners, so swapping two of them flips the
      // sign of both dot products below.
      const glm::vec3 n = glm::cross(b - a, d - a);
      // Flat shapes face their normal; solids face away from their centre.
      const glm::vec3 outward = mesh->normals[idx[t]] + mesh->normals[idx[t + 1]] + mesh->normals[idx[t + 2]];
      EXPECT_GT(glm::dot(n, outward), 0.0f) << "triangle " << t / 3;
      // A flat shape is left out because its triangles lie in a plane through the centre, where
      // this dot product is zero.
      if (c.halfExtent.x > 0 && c.halfExtent.y > 0 && c.halfExtent.z > 0) {
        EXPECT_GT(glm::dot(n, (a + b + d) / 3.0f), 0.0f) << "triangle " << t / 3 << " faces inward";
      }
    }
  }
}

TEST(BuiltinMeshes, UnknownPathGivesNoneAndMeshesAreShared) {
  EXPECT_EQ(engine::FindBuiltinMesh("Meshes/Teapot"), nullptr);
  EXPECT_EQ(engine::FindBuiltinMesh("Box"), nullptr);
  // Compares pointers, not contents: both lookups must return one shared object.
  EXPECT_EQ(engine::FindBuiltinMesh("Meshes/Box"), engine::FindBuiltinMesh("Meshes/Box"));
}

}  // namespace

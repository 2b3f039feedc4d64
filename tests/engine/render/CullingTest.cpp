// Culling against the camera: for many camera poses, a culled frame draws every instance that an
// unculled build of the same frame draws and that could be seen, and leaves out only instances
// that lie wholly outside the view. Meshes that grow in place, objects moved between frames and
// renderers switched on late are part of the scene.
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Transform.h"
#include "engine/math/Euler.h"
#include "engine/render/BuiltinMeshes.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/EngineFixture.h"

namespace {

using testing_support::EngineTest;

struct Drawn {
  const engine::Mesh* mesh;
  const engine::Material* material;
  glm::mat4 world;
};
using Key = std::tuple<const engine::Mesh*, const engine::Material*, float, float, float>;

std::map<Key, Drawn> DrawnOf(const engine::RenderFrame& frame) {
  std::map<Key, Drawn> out;
  for (const auto* list : {&frame.opaque, &frame.transparent})
    for (const engine::MeshBatch& b : *list)
      for (const glm::mat4& m : b.instances)
        out[{b.mesh.get(), b.material.get(), m[3].x, m[3].y, m[3].z}] = {b.mesh.get(), b.material.get(), m};
  return out;
}

// True when the mesh's box, placed by `world`, lies wholly beyond one side of the view volume
// (all eight corners outside the same clip plane): only such an instance may be culled.
bool WhollyOutside(const engine::Mesh& mesh, const glm::mat4& world, const glm::mat4& viewProjection) {
  glm::vec3 lo = mesh.vertices[0], hi = lo;
  for (const glm::vec3& v : mesh.vertices) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  int outside[6] = {0, 0, 0, 0, 0, 0};
  for (int c = 0; c < 8; ++c) {
    const glm::vec3 corner(c & 1 ? hi.x : lo.x, c & 2 ? hi.y : lo.y, c & 4 ? hi.z : lo.z);
    const glm::vec4 clip = viewProjection * world * glm::vec4(corner, 1.0f);
    outside[0] += clip.x < -clip.w;
    outside[1] += clip.x > clip.w;
    outside[2] += clip.y < -clip.w;
    outside[3] += clip.y > clip.w;
    outside[4] += clip.z < -clip.w;
    outside[5] += clip.z > clip.w;
  }
  for (int n : outside)
    if (n == 8) return true;
  return false;
}

class CullingTest : public EngineTest {
 protected:
  engine::GameObject* AddRenderer(const char* name, std::shared_ptr<engine::Mesh> mesh, glm::vec3 position,
                                  engine::Transform* parent = nullptr) {
    auto* g = Create(name, parent);
    g->GetTransform().SetLocalPosition(position);
    g->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    g->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return g;
  }

  // Builds the frame with and without culling and checks the culled one against the other.
  // Returns how many instances culling left out.
  size_t CompareFrames(const engine::CameraSetup& camera, const std::string& pose) {
    engine::RenderFrame culled, full;
    for (auto* frame : {&culled, &full}) {
      frame->width = 540;
      frame->height = 960;
      frame->camera = camera;
    }
    builder.SetCulling(true);
    builder.Build(World(), nullptr, culled);
    builder.SetCulling(false);
    builder.Build(World(), nullptr, full);
    const auto kept = DrawnOf(culled);
    const auto all = DrawnOf(full);
    const glm::mat4 viewProjection = camera.projection * camera.view;
    size_t dropped = 0;
    for (const auto& [key, d] : all) {
      if (kept.count(key)) continue;
      ++dropped;
      EXPECT_TRUE(WhollyOutside(*d.mesh, d.world, viewProjection))
          << "an instance at " << d.world[3].x << ", " << d.world[3].y << ", " << d.world[3].z
          << " that could be seen was culled, " << pose;
    }
    for (const auto& [key, d] : kept)
      EXPECT_TRUE(all.count(key)) << "culling drew an instance the full frame does not have, " << pose;
    return dropped;
  }

  std::shared_ptr<engine::Material> material = std::make_shared<engine::Material>();
  engine::FrameBuilder builder;
};

TEST_F(CullingTest, NothingThatCouldBeSeenIsDroppedFromAnyCameraPose) {
  auto box = engine::FindBuiltinMesh("Meshes/Box");
  auto sphere = engine::FindBuiltinMesh("Meshes/Sphere");
  // A long strip of fields like a stage: blocks under containers, a ground per field, some tall,
  // rotated and scaled pieces, and a long thin road that crosses many grid cells.
  for (int f = 0; f < 12; ++f) {
    auto* field = Create("Field");
    field->GetTransform().SetLocalPosition({0, 0, 15.0f * f});
    AddRenderer("Ground", box, {0, -0.5f, 7.5f}, &field->GetTransform())->GetTransform().SetLocalScale({20, 1, 15});
    for (int b = 0; b < 20; ++b) {
      auto* block = AddRenderer("Block", b % 3 ? box : sphere, {-9.5f + b, 0.5f, 3.0f + (b * 7) % 12},
                                &field->GetTransform());
      block->GetTransform().SetLocalEulerAngles({0, 17.0f * b, 0});
      if (b % 5 == 0) block->GetTransform().SetLocalScale({1, 6, 1});
    }
  }
  auto* road = AddRenderer("Road", box, {0, 0, 90});
  road->GetTransform().SetLocalScale({0.5f, 0.1f, 180});
  road->GetTransform().SetLocalEulerAngles({0, 8, 0});
  // A mesh filled after the first frame, and one object that wanders off between frames.
  auto grown = std::make_shared<engine::Mesh>();
  AddRenderer("Grown", grown, {3, 0, 40});
  auto* wanderer = AddRenderer("Wanderer", box, {0, 1, 0});

  uint32_t seed = 7;
  auto next = [&](float lo, float hi) {
    seed = seed * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  size_t dropped = 0;
  for (int pose = 0; pose < 120; ++pose) {
    if (pose == 10) {
      // The grown mesh spans 60 m along x, far beyond where its object stands.
      grown->vertices = {{-30, 0, -1}, {30, 0, -1}, {30, 0, 1}, {-30, 0, 1}};
      grown->normals.assign(4, {0, 1, 0});
      grown->uv.assign(4, {0, 0});
      grown->subMeshes = {{0, 1, 2, 0, 2, 3}};
      grown->MarkChanged();
    }
    wanderer->GetTransform().SetPosition({next(-40, 40), next(0, 5), next(-20, 200)});
    const glm::vec3 eye(next(-30, 30), next(1, 40), next(-30, 200));
    const glm::quat look = engine::EulerToQuat({next(-10, 80), next(-180, 180), 0});
    engine::CameraSetup camera =
        engine::CameraSetup::Perspective(eye, look, next(30, 90), 0.5625f, 0.3f, next(30, 400));
    if (pose % 10 == 9) {  // now and then a straight-down orthographic view
      camera.projection = glm::orthoLH_NO(-20.0f, 20.0f, -30.0f, 30.0f, 0.3f, 200.0f);
      camera.view = glm::inverse(glm::translate(glm::mat4(1.0f), eye + glm::vec3(0, 60, 0)) *
                                 glm::mat4_cast(engine::EulerToQuat({90, 0, 0})));
    }
    dropped += CompareFrames(camera, "pose " + std::to_string(pose));
  }
  // The comparison means something only if culling does leave things out.
  EXPECT_GT(dropped, 0u);
}

TEST_F(CullingTest, ObjectsMovedIntoViewAppearInTheNextFrame) {
  auto box = engine::FindBuiltinMesh("Meshes/Box");
  auto* parent = Create("Parent");
  parent->GetTransform().SetLocalPosition({0, 0, -500});  // behind the camera
  AddRenderer("Child", box, {0, 0, 0}, &parent->GetTransform());
  const auto camera = engine::CameraSetup::Perspective({0, 10, -10}, glm::quat(1, 0, 0, 0), 60, 0.5625f, 0.3f, 500);
  EXPECT_EQ(CompareFrames(camera, "behind the camera"), 1u);
  parent->GetTransform().SetLocalPosition({0, 0, 20});  // the child follows its parent into view
  EXPECT_EQ(CompareFrames(camera, "moved in front"), 0u);
  parent->SetActive(false);
  parent->GetTransform().SetLocalPosition({0, 0, -500});
  parent->SetActive(true);  // moved out while switched off: culled again
  EXPECT_EQ(CompareFrames(camera, "moved out while off"), 1u);
}

}  // namespace

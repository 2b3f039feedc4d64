// Frames built one after another follow the changes made between them: renderers switched off,
// destroyed or switched back on, objects moved (directly or through a parent), meshes and materials
// swapped, the light replaced, and the main camera handed over when the first one goes.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <tuple>

#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "engine/render/BuiltinMeshes.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextLabel.h"
#include "tests/support/EngineFixture.h"

namespace {

using testing_support::EngineTest;

// Checks that a frame built after a change to the world shows that change and nothing left from
// the frame before. The box tests build once to give the builder a starting state, alter the
// world, then build again with the same builder and compare. Where objects vanish, return or move,
// the comparison is on the set of drawn positions; where meshes or materials change, it is on the
// batches themselves. The last test reads the frame's light, and asks Camera::Main directly
// because the helper that builds frames sets its own fixed camera.
class FrameChangesTest : public EngineTest {
 protected:
  // The position is local, so under a parent the expected world position has to be worked out
  // through the parent's transform.
  engine::GameObject* AddBox(const char* name, glm::vec3 pos, engine::Transform* parent = nullptr) {
    auto* go = Create(name, parent);
    go->GetTransform().SetLocalPosition(pos);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::FindBuiltinMesh("Meshes/Box"));
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return go;
  }
  // Each call fills a new frame, so whatever carries over between two calls can only come from the
  // builder or the world. The aspect 0.5625 is 540 / 960 and has to follow the frame size.
  engine::RenderFrame Build() {
    // Far enough back that the objects the tests place around the origin are in view.
    engine::RenderFrame frame;
    frame.width = 540;
    frame.height = 960;
    frame.camera = engine::CameraSetup::Perspective({0, 10, -30}, glm::quat(1, 0, 0, 0), 60, 0.5625f, 0.3f, 500);
    builder.Build(World(), nullptr, frame);
    return frame;
  }
  // Positions of every drawn instance, x-ordered.
  static std::multiset<std::tuple<float, float, float>> Drawn(const engine::RenderFrame& frame) {
    // The fourth column of a world matrix is its translation. A multiset keeps duplicates, so an
    // object drawn twice shows up as a count of 2 instead of being hidden.
    std::multiset<std::tuple<float, float, float>> out;
    for (const auto* list : {&frame.opaque, &frame.transparent})
      for (const auto& b : *list)
        for (const auto& m : b.instances) out.insert({m[3].x, m[3].y, m[3].z});
    return out;
  }
  std::shared_ptr<engine::Material> material = std::make_shared<engine::Material>();
  // Kept for the whole test, even when the first test replaces the engine under it, so it also has
  // to follow a change of world.
  engine::FrameBuilder builder;
};

TEST_F(FrameChangesTest, SwitchedOffRenderersLeaveTheFrameAndComeBackWhenSwitchedOn) {
  struct Case {
    const char* name;
    std::function<void(engine::GameObject&, engine::GameObject& parent)> off, on;
  };
  // The lambdas are generic, which makes the type of g dependent; that is why GetComponent needs
  // the template keyword.
  const Case cases[] = {
      {"renderer disabled", [](auto& g, auto&) { g.template GetComponent<engine::MeshRenderer>()->SetEnabled(false); },
       [](auto& g, auto&) { g.template GetComponent<engine::MeshRenderer>()->SetEnabled(true); }},
      {"object deactivated", [](auto& g, auto&) { g.SetActive(false); }, [](auto& g, auto&) { g.SetActive(true); }},
      {"parent deactivated", [](auto&, auto& p) { p.SetActive(false); }, [](auto&, auto& p) { p.SetActive(true); }},
      {"moved under an inactive object",
       [this](auto& g, auto&) {
         // Created when the case runs, not when the table is made, because the engine is replaced
         // at the start of each case and an earlier object would be gone.
         auto* off = Create("Off");
         off->SetActive(false);
         g.GetTransform().SetParent(&off->GetTransform(), false);
       },
       [](auto& g, auto& p) { g.GetTransform().SetParent(&p.GetTransform(), false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine.reset();  // a fresh world per case
    SetUp();
    auto* parent = Create("Parent");
    AddBox("Before", {-1, 0, 0}, &parent->GetTransform());
    auto* box = AddBox("Box", {2, 0, 0}, &parent->GetTransform());
    AddBox("After", {5, 0, 0}, &parent->GetTransform());
    // This build matters beyond its count: the builder has now drawn the box, so switching it off
    // is a change between frames and not a starting condition.
    ASSERT_EQ(Build().InstanceCount(), 3u);
    c.off(*box, *parent);
    const auto off = Drawn(Build());
    EXPECT_EQ(off.count({2.0f, 0.0f, 0.0f}), 0u);
    c.on(*box, *parent);
    const auto on = Drawn(Build());
    EXPECT_EQ(on.count({2.0f, 0.0f, 0.0f}), 1u);
    // The size check covers the neighbours too: with the parent inactive all three boxes are out,
    // and all three have to return exactly once.
    EXPECT_EQ(on.size(), 3u);
  }
}

TEST_F(FrameChangesTest, DestroyedRenderersAreNotDrawnFromTheFrameTheyAreDestroyedIn) {
  auto* a = AddBox("A", {1, 0, 0});
  auto* b = AddBox("B", {2, 0, 0});
  auto* c = AddBox("C", {3, 0, 0});
  ASSERT_EQ(Build().InstanceCount(), 3u);
  engine::Destroy(a);                                          // the object, at the end of the frame
  engine::Destroy(b->GetComponent<engine::MeshRenderer>());  // the renderer alone
  // No Tick has run since the Destroy calls, so pending destruction alone must keep A and B out.
  // B's object and its filter are still there; only its renderer is going.
  EXPECT_EQ(Drawn(Build()), (std::multiset<std::tuple<float, float, float>>{{3.0f, 0.0f, 0.0f}}));
  Tick();  // the objects go
  EXPECT_EQ(Drawn(Build()), (std::multiset<std::tuple<float, float, float>>{{3.0f, 0.0f, 0.0f}}));
  // A renderer added afterwards is drawn, and the survivor stays.
  c->GetTransform().SetPosition({4, 0, 0});
  // D arrives after two removals and C has moved from x = 3 to 4, so a leftover entry or an old
  // position would show in the set.
  AddBox("D", {6, 0, 0});
  EXPECT_EQ(Drawn(Build()), (std::multiset<std::tuple<float, float, float>>{{4.0f, 0.0f, 0.0f}, {6.0f, 0.0f, 0.0f}}));
}

TEST_F(FrameChangesTest, ObjectsMovedBetweenFramesDrawAtTheirNewPlace) {
  auto* field = Create("Field");
  auto* block = Create("Block", &field->GetTransform());
  block->GetTransform().SetLocalPosition({1, 0, 0});
  auto* body = AddBox("Body", {0, 0.5f, 0}, &block->GetTransform());
  AddBox("Top", {0, 1.5f, 0}, &block->GetTransform());
  ASSERT_EQ(Drawn(Build()), (std::multiset<std::tuple<float, float, float>>{{1, 0.5f, 0}, {1, 1.5f, 0}}));
  field->GetTransform().SetPosition({0, 0, 10});  // the grandparent moves both
  EXPECT_EQ(Drawn(Build()), (std::multiset<std::tuple<float, float, float>>{{1, 0.5f, 10}, {1, 1.5f, 10}}));
  body->GetTransform().SetLocalPosition({0, 3, 0});  // one child alone
  block->GetTransform().SetLocalScale({2, 2, 2});
  // Scaling the block stretches its children's offsets but not its own position: Body goes to y =
  // 3 × 2 = 6 and Top to 1.5 × 2 = 3, while x stays 1 and z stays 10 from the field. GetChild(1)
  // below is Top, the second box put under the block.
  EXPECT_EQ(Drawn(Build()), (std::multiset<std::tuple<float, float, float>>{{1, 6, 10}, {1, 3, 10}}));
  // Each instance is the object's own world matrix.
  for (const auto& b : Build().opaque)
    for (const auto& m : b.instances)
      EXPECT_TRUE(m == body->GetTransform().LocalToWorldMatrix() ||
                  m == block->GetTransform().GetChild(1)->LocalToWorldMatrix());
}

TEST_F(FrameChangesTest, MeshAndMaterialChangesAfterTheFirstFrameAreDrawn) {
  auto* go = AddBox("Box", {0, 0, 0});
  auto* renderer = go->GetComponent<engine::MeshRenderer>();
  auto* filter = go->GetComponent<engine::MeshFilter>();
  auto box = engine::FindBuiltinMesh("Meshes/Box");
  auto sphere = engine::FindBuiltinMesh("Meshes/Sphere");
  // With at(0) an empty batch list throws and fails the test, where [0] would read past the end.
  ASSERT_EQ(Build().opaque.at(0).mesh, box);

  filter->SetSharedMesh(sphere);
  EXPECT_EQ(Build().opaque.at(0).mesh, sphere);

  auto other = std::make_shared<engine::Material>(glm::vec4(1, 0, 0, 1));
  renderer->SetSharedMaterial(other);
  EXPECT_EQ(Build().opaque.at(0).material, other);
  // Asking for the material is itself a change: the renderer gets its own instance and draws with
  // that from now on, no longer with the shared one.
  auto own = renderer->GetMaterial();
  EXPECT_EQ(Build().opaque.at(0).material, own);
  auto glass = std::make_shared<engine::Material>(glm::vec4(1, 1, 1, 0.5f));
  glass->SetTransparent(true);
  // Assigning shared materials replaces the instance, and the transparent flag moves the box from
  // one batch list to the other.
  renderer->SetSharedMaterials({glass});
  engine::RenderFrame frame = Build();
  EXPECT_TRUE(frame.opaque.empty());
  ASSERT_EQ(frame.transparent.size(), 1u);
  EXPECT_EQ(frame.transparent[0].material, glass);

  // The filter goes: the renderer's own mesh is drawn; a new filter takes over again.
  renderer->SetFallbackMesh(box);
  engine::Destroy(filter);
  Tick();
  // The box is still drawn with glass, so its batch is looked up in the transparent list.
  EXPECT_EQ(Build().transparent.at(0).mesh, box);
  go->AddComponent<engine::MeshFilter>()->SetSharedMesh(sphere);
  EXPECT_EQ(Build().transparent.at(0).mesh, sphere);
}

TEST_F(FrameChangesTest, TheFirstRemainingLightAndCameraTakeOver) {
  auto* first = Create("Sun")->AddComponent<engine::Light>();
  first->GetTransform().SetForward({0, -1, 0});
  auto* second = Create("Moon")->AddComponent<engine::Light>();
  second->GetTransform().SetForward({1, 0, 0});
  second->SetIntensity(0.5f);
  // The two lights point along different axes, so one component of the direction is enough to tell
  // which of them the frame took.
  EXPECT_NEAR(Build().light.direction.y, -1.0f, 1e-5f);
  first->SetEnabled(false);
  EXPECT_NEAR(Build().light.direction.x, 1.0f, 1e-5f);
  first->SetEnabled(true);  // back on: made first, so it leads again
  EXPECT_NEAR(Build().light.direction.y, -1.0f, 1e-5f);

  auto* camA = Create("CamA")->AddComponent<engine::Camera>();
  auto* camB = Create("CamB")->AddComponent<engine::Camera>();
  EXPECT_EQ(engine::Camera::Main(), camA);
  camA->GetGameObject().SetActive(false);
  EXPECT_EQ(engine::Camera::Main(), camB);
  camA->GetGameObject().SetActive(true);
  EXPECT_EQ(engine::Camera::Main(), camA);
  engine::Destroy(&camA->GetGameObject());
  EXPECT_EQ(engine::Camera::Main(), camB);  // destroyed counts as gone at once
  Tick();
  EXPECT_EQ(engine::Camera::Main(), camB);
  // Only the component is destroyed here, unlike camA, whose whole object went. With no camera
  // left, Main returns null, which callers have to expect.
  engine::Destroy(camB);
  Tick();
  EXPECT_EQ(engine::Camera::Main(), nullptr);
}

}  // namespace

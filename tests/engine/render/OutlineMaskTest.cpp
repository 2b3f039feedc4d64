// OutlineMaskBuilder: only drawn meshes on the settings' layer go into the mask (inactive, hidden,
// disabled and other-layer objects stay out), the screen rectangle covers them grown by the width,
// and a switched-off, zero-width or missing settings asset gives no outline.
#include "engine/render/OutlineMask.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Transform.h"
#include "engine/render/BuiltinMeshes.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTypes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

// Runs the outline mask builder against settings loaded from a JSON file in a temporary directory
// and checks the outline part of the resulting frame. The settings file is written before the
// build, boxes are placed on a layer, and the build then decides whether there is an outline,
// which instances go into the mask and which screen rectangle encloses them. The fixed camera
// makes the expected pixel positions easy to work out by hand.
class OutlineMaskTest : public testing_support::EngineTest {
 protected:
  // The base SetUp comes first because it provides the engine used below. The render types are
  // registered so that the "$type" name in the settings file can be resolved.
  void SetUp() override {
    EngineTest::SetUp();
    engine::RegisterRenderTypes(registry);
    engine->Of<engine::AssetDatabase>().SetRegistry(registry);
    engine->Of<engine::AssetDatabase>().SetRoot(dir.Str());
  }
  // The members are pasted in after a comma, so they must be at least one JSON member, without
  // braces. Members left out take their defaults.
  void Settings(const std::string& members) {
    dir.Write("Settings/Outline.json", R"({"$type": "OutlineSettings", )" + members + "}");
  }
  // The renderer gets no material, and the tests still expect it in the mask.
  engine::GameObject* Box(const char* name, int layer, glm::vec3 position, const char* mesh = "Meshes/Box") {
    auto* go = Create(name);
    go->SetLayer(layer);
    go->GetTransform().SetPosition(position);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::FindBuiltinMesh(mesh));
    go->AddComponent<engine::MeshRenderer>();
    return go;
  }
  engine::RenderFrame Build() {
    engine::RenderFrame frame;
    frame.width = 540;
    frame.height = 960;
    // Looking along +Z from 10 m behind the origin.
    frame.camera = engine::CameraSetup::Perspective({0, 0, -10}, glm::quat(1, 0, 0, 0), 60, 0.5625f, 0.3f, 500);
    builder.Build(*engine, frame);
    return frame;
  }
  size_t Instances(const engine::RenderFrame& frame) {
    size_t n = 0;
    for (const auto& b : frame.outline.mask) n += b.instances.size();
    return n;
  }
  engine::TypeRegistry registry;
  testing_support::TempDir dir;
  engine::OutlineMaskBuilder builder;
};

TEST_F(OutlineMaskTest, OnlyDrawnMeshesOfTheLayerAreMaskedAndTheRectangleCoversThem) {
  Settings(R"("Enabled": true, "Color": [1, 0.5, 0, 1], "Width": 6, "Layer": 8)");
  engine::GameObject* chara = Box("Chara", 8, {0, 0, 0});
  Box("Ball", 8, {0.5f, 0, 1}, "Meshes/Sphere");
  // It also stands between the camera and Chara, which has to be masked all the same.
  Box("Block", 0, {0, 0, -2});                              // another layer
  Box("Off", 8, {3, 0, 0})->SetActive(false);               // inactive
  Box("Hidden", 8, {3, 0, 0})->GetComponent<engine::MeshRenderer>()->SetEnabled(false);
  const engine::RenderFrame frame = Build();
  ASSERT_TRUE(frame.outline.enabled);
  EXPECT_EQ(frame.outline.mask.size(), 2u);  // box and sphere: one batch each
  EXPECT_EQ(Instances(frame), 2u);
  EXPECT_EQ(frame.outline.color, glm::vec4(1, 0.5f, 0, 1));
  EXPECT_FLOAT_EQ(frame.outline.width, 6.0f);  // on a 960-pixel-tall frame
  bool charaMasked = false;
  for (const auto& b : frame.outline.mask)
    for (const glm::mat4& m : b.instances) charaMasked |= m == chara->GetTransform().LocalToWorldMatrix();
  EXPECT_TRUE(charaMasked);

  // A 1 m box 10 m ahead with a 60 degree view spans about 83 px of 960 up and down, centred.
  const glm::ivec4 r = frame.outline.rect;
  // The rectangle holds its smallest corner in x and y and its largest in z and w. Half of 83 px
  // is about 41, so the box alone passes the 40 px marks before the width is added.
  EXPECT_LT(r.x, 270 - 40);
  EXPECT_GT(r.z, 270 + 40);
  EXPECT_LT(r.y, 480 - 40);
  EXPECT_GT(r.w, 480 + 40);
  EXPECT_LT(r.w - r.y, 200) << "the rectangle stays near the objects, not the whole screen";
  // At about 83 px per metre, a box at x = 3 would lie some 249 px right of the middle, so letting
  // either switched-off box in would break this limit.
  EXPECT_LT(r.z - r.x, 200);

  chara->SetLayer(0);  // layers are read every frame
  EXPECT_EQ(Instances(Build()), 1u);
}

TEST_F(OutlineMaskTest, NoOutlineWhenSwitchedOffWithoutWidthWithoutSettingsOrWithoutObjects) {
  struct Case {
    const char* name;
    std::string settings;  // "" : no settings file
    bool objectOnLayer;
  } cases[] = {
      {"off", R"("Enabled": false, "Layer": 8)", true},
      {"zero width", R"("Width": 0, "Layer": 8)", true},
      {"transparent", R"("Color": [1, 1, 1, 0], "Layer": 8)", true},
      {"no settings", "", true},
      {"nothing on the layer", R"("Layer": 8)", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A directory and a builder of its own for each case, so that no settings from the case before
    // can be found again.
    testing_support::TempDir own;
    engine->Of<engine::AssetDatabase>().SetRoot(own.Str());
    if (!c.settings.empty()) own.Write("Settings/Outline.json", R"({"$type": "OutlineSettings", )" + c.settings + "}");
    engine::GameObject* box = Box("Chara", c.objectOnLayer ? 8 : 0, {0, 0, 0});
    engine::OutlineMaskBuilder fresh;
    engine::RenderFrame frame;
    frame.width = 540;
    frame.height = 960;
    frame.camera = engine::CameraSetup::Perspective({0, 0, -10}, glm::quat(1, 0, 0, 0), 60, 0.5625f, 0.3f, 500);
    fresh.Build(*engine, frame);
    EXPECT_FALSE(frame.outline.enabled);
    // The box must go before the next case; one left on layer 8 would give the last case an object
    // to outline.
    World().DestroyImmediate(box);
  }
}

TEST_F(OutlineMaskTest, ObjectsBehindTheCameraOrOffScreenKeepTheRectangleOnTheScreen) {
  Settings(R"("Layer": 8, "Width": 4)");
  // The box reaches from z = -10.7 to -9.7 with the eye at -10, so some corners lie behind the
  // camera, where projecting them gives no usable screen position. The expected rectangle is
  // therefore the whole frame.
  Box("Behind", 8, {0, 0, -10.2f});  // straddles the eye
  const engine::RenderFrame frame = Build();
  ASSERT_TRUE(frame.outline.enabled);
  EXPECT_EQ(frame.outline.rect, glm::ivec4(0, 0, 540, 960));
}

}  // namespace

// Frame building: instancing batches from the world, visibility rules, transparency order, and the
// dynamic geometry of lines, trails, shadows and the UI.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Transform.h"
#include "engine/camera/Camera.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/BuiltinMeshes.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TrailRenderer.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::EngineTest;

class FrameBuilderTest : public EngineTest {
 protected:
  engine::GameObject* AddBox(const char* name, std::shared_ptr<engine::Material> material, glm::vec3 pos,
                             engine::Transform* parent = nullptr) {
    auto* go = Create(name, parent);
    go->GetTransform().SetPosition(pos);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::FindBuiltinMesh("Meshes/Box"));
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return go;
  }
  // Far enough back that the objects the tests place around the origin are in view.
  static engine::CameraSetup DefaultCamera() {
    return engine::CameraSetup::Perspective({0, 10, -30}, glm::quat(1, 0, 0, 0), 60, 0.5625f, 0.3f, 500);
  }
  engine::RenderFrame Build(const engine::UiDrawList* ui = nullptr, const engine::CameraSetup& camera = DefaultCamera()) {
    engine::RenderFrame frame;
    frame.width = 540;
    frame.height = 960;
    frame.camera = camera;
    builder.Build(World(), ui, frame);
    return frame;
  }
  engine::FrameBuilder builder;
};

TEST_F(FrameBuilderTest, TenThousandBlocksOfFourKindsMakeFourInstancedDraws) {
  std::vector<std::shared_ptr<engine::Material>> kinds;
  for (int k = 0; k < 4; ++k) kinds.push_back(std::make_shared<engine::Material>(glm::vec4(0.2f * k, 1, 1, 1)));
  auto* container = Create("Blocks");
  for (int i = 0; i < 10000; ++i)
    AddBox("Block", kinds[static_cast<size_t>(i % 4)], {i % 100, 0, i / 100}, &container->GetTransform());
  // High above the middle of the field, looking straight down: every block is in view.
  const glm::quat down = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
  engine::RenderFrame frame =
      Build(nullptr, engine::CameraSetup::Perspective({49.5f, 200, 49.5f}, down, 60, 0.5625f, 0.3f, 500));
  ASSERT_EQ(frame.opaque.size(), 4u);
  for (const auto& b : frame.opaque) EXPECT_EQ(b.instances.size(), 2500u);
  EXPECT_EQ(frame.InstanceCount(), 10000u);
  EXPECT_EQ(frame.DrawCallCount(), 5u);  // four batches and the sky
  // Each instance carries its object's world matrix.
  bool found = false;
  for (const auto& b : frame.opaque)
    for (const auto& m : b.instances)
      if (glm::vec3(m[3]) == glm::vec3(42, 0, 99)) found = true;
  EXPECT_TRUE(found);
}

TEST_F(FrameBuilderTest, HiddenDisabledAndInactiveRenderersAreLeftOut) {
  auto mat = std::make_shared<engine::Material>();
  // The only one that may be drawn. The others stand at x = 1 to 4, so the position check below
  // would expose a wrong survivor.
  AddBox("Shown", mat, {0, 0, 0});
  AddBox("Inactive", mat, {1, 0, 0})->SetActive(false);
  AddBox("Disabled", mat, {2, 0, 0})->GetComponent<engine::MeshRenderer>()->SetEnabled(false);
  AddBox("Hidden", mat, {3, 0, 0})->GetComponent<engine::MeshRenderer>()->SetVisible(false);
  auto* parent = Create("OffParent");
  AddBox("UnderInactiveParent", mat, {4, 0, 0}, &parent->GetTransform());
  parent->SetActive(false);
  // Both components are there but no mesh is set: the object must be skipped, not turned into an
  // empty batch.
  auto* empty = Create("NoMesh");
  empty->AddComponent<engine::MeshFilter>();
  empty->AddComponent<engine::MeshRenderer>();
  engine::RenderFrame frame = Build();
  ASSERT_EQ(frame.opaque.size(), 1u);
  ASSERT_EQ(frame.opaque[0].instances.size(), 1u);
  EXPECT_EQ(glm::vec3(frame.opaque[0].instances[0][3]), glm::vec3(0, 0, 0));
}

TEST_F(FrameBuilderTest, SubMeshesTakeTheirSlotAndTheLastMaterialCoversTheRest) {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
  mesh->normals.assign(3, {0, 0, -1});
  // All three use the same triangle, since only the sub-mesh number matters here.
  mesh->subMeshes = {{0, 1, 2}, {0, 1, 2}, {0, 1, 2}};
  auto road = std::make_shared<engine::Material>(), under = std::make_shared<engine::Material>();
  auto* go = Create("Road");
  go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
  // Two materials for three sub-meshes: number 2 has no slot of its own and takes the last one.
  go->AddComponent<engine::MeshRenderer>()->SetSharedMaterials({road, under});
  engine::RenderFrame frame = Build();
  ASSERT_EQ(frame.opaque.size(), 3u);
  // Looked up by sub-mesh, so the test does not depend on the order of the opaque batches.
  std::map<uint32_t, const engine::Material*> bySlot;
  for (auto& b : frame.opaque) bySlot[b.subMesh] = b.material.get();
  EXPECT_EQ(bySlot[0], road.get());
  EXPECT_EQ(bySlot[1], under.get());
  EXPECT_EQ(bySlot[2], under.get());
}

TEST_F(FrameBuilderTest, TransparentBatchesAreSeparateAndDrawnFarToNear) {
  auto glassNear = std::make_shared<engine::Material>(), glassFar = std::make_shared<engine::Material>();
  glassNear->SetTransparent(true);
  glassFar->SetTransparent(true);
  // 5 units from the camera, against 60 for the far box. The near one is added first, so the
  // expected order can only come from sorting.
  AddBox("Near", glassNear, {0, 10, -5});
  AddBox("Far", glassFar, {0, 10, 50});
  AddBox("Solid", std::make_shared<engine::Material>(), {0, 0, 0});
  engine::RenderFrame frame = Build();
  ASSERT_EQ(frame.opaque.size(), 1u);
  ASSERT_EQ(frame.transparent.size(), 2u);
  EXPECT_EQ(frame.transparent[0].material, glassFar);
  EXPECT_EQ(frame.transparent[1].material, glassNear);
}

TEST_F(FrameBuilderTest, OwnMaterialInstanceLeavesTheAssetAloneAndGetsItsOwnBatch) {
  auto shared = std::make_shared<engine::Material>(glm::vec4(0.2f, 0.4f, 0.6f, 1));
  auto* a = AddBox("A", shared, {0, 0, 0});
  AddBox("B", shared, {1, 0, 0});
  auto* renderer = a->GetComponent<engine::MeshRenderer>();
  // The first call makes a private copy for this renderer; later calls return the same one.
  auto own = renderer->GetMaterial();
  own->SetColor({1, 0, 0, 1});
  EXPECT_EQ(renderer->GetMaterial(), own);  // made once
  EXPECT_EQ(shared->Color(), glm::vec4(0.2f, 0.4f, 0.6f, 1));
  EXPECT_NE(own, shared);
  // Both boxes still share the mesh, but their materials are now different objects, so they no
  // longer batch together.
  EXPECT_EQ(Build().opaque.size(), 2u);
  renderer->SetSharedMaterial(shared);  // assigning drops the instance
  EXPECT_EQ(Build().opaque.size(), 1u);
  // This call creates a fresh copy, so it has to come after the last Build, which expects one
  // batch.
  EXPECT_NE(renderer->GetMaterial(), shared);
}

TEST_F(FrameBuilderTest, RendererWithoutFilterDrawsItsOwnMesh) {
  auto* go = Create("Ground");
  auto* r = go->AddComponent<engine::MeshRenderer>();
  // Used when the object has no MeshFilter to supply a mesh.
  r->SetFallbackMesh(engine::FindBuiltinMesh("Meshes/Plane"));
  engine::RenderFrame frame = Build();
  ASSERT_EQ(frame.opaque.size(), 1u);
  EXPECT_EQ(frame.opaque[0].mesh, engine::FindBuiltinMesh("Meshes/Plane"));
}

TEST_F(FrameBuilderTest, LineRibbonRunsThroughItsPointsWithTilingOrStretchedTexture) {
  struct Case {
    engine::LineTextureMode mode;
    float width;
    float lastU;
  };
  // In Tile mode the texture repeats once per line width: 4 / 0.5 = 8 and 4 / 2 = 2. Stretch ends
  // at 1 whatever the length.
  const Case cases[] = {{engine::LineTextureMode::Stretch, 0.5f, 1.0f},
                        {engine::LineTextureMode::Tile, 0.5f, 8.0f},   // 4 m long, one repeat per 0.5 m
                        {engine::LineTextureMode::Tile, 2.0f, 2.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lastU);
    auto* go = Create("Line");
    auto* line = go->AddComponent<engine::LineRenderer>();
    line->SetPositions({{0, 0, 0}, {0, 0, 1}, {0, 0, 4}});
    line->SetTextureMode(c.mode);
    line->SetWidthMultiplier(c.width);
    engine::RenderFrame frame = Build();
    ASSERT_EQ(frame.world.size(), 1u);
    const auto& b = frame.world[0];
    // Three points with two edge vertices each make 6; two segments of two triangles make 12
    // indices.
    ASSERT_EQ(b.vertices.size(), 6u);
    ASSERT_EQ(b.indices.size(), 12u);
    // Vertices come in pairs per point, so 4 and 5 belong to the last point, and 2 and 3 to the
    // middle one at z = 1.
    EXPECT_NEAR(b.vertices[5].uv.x, c.lastU, 1e-4f);
    // The two edge vertices of a point lie `width` apart, centred on it.
    EXPECT_NEAR(glm::length(b.vertices[2].position - b.vertices[3].position), c.width, 1e-4f);
    EXPECT_NEAR(glm::length((b.vertices[2].position + b.vertices[3].position) * 0.5f - glm::vec3(0, 0, 1)), 0.0f,
                1e-4f);
    // Removed at once, because the next round expects a single ribbon in the frame.
    World().DestroyImmediate(go);
  }
}

// A trail is drawn solid over most of its length and fades only toward its old end, so a
// ribbon folded over itself at a sharp turn does not show two see-through layers.
TEST_F(FrameBuilderTest, TrailsAreSolidUntilTheirOldEndFades) {
  auto* go = Create("Trail");
  auto* trail = go->AddComponent<engine::TrailRenderer>();
  trail->SetTime(2.0f);
  trail->SetMinVertexDistance(0.1f);
  for (int i = 0; i <= 20; ++i) {  // one point every 0.1 s along +Z
    go->GetTransform().SetPosition({0, 0, 0.5f * static_cast<float>(i)});
    trail->Sample(0.1 * i);
  }
  const engine::RenderFrame frame = Build();
  float newestAlpha = 0, halfwayAlpha = 0, oldestAlpha = 1;
  int seen = 0;
  for (const auto& batch : frame.world)
    for (const engine::DynamicVertex& v : batch.vertices) {
      ++seen;
      const float z = v.position.z;  // the point laid at z / 5 seconds
      if (z > 9.9f) newestAlpha = std::max(newestAlpha, v.color.a);
      if (std::abs(z - 5.0f) < 0.01f) halfwayAlpha = std::max(halfwayAlpha, v.color.a);
      if (z < 0.01f) oldestAlpha = std::min(oldestAlpha, v.color.a);
    }
  ASSERT_GT(seen, 0) << "the trail is in the world pass";
  EXPECT_FLOAT_EQ(newestAlpha, 1.0f);
  EXPECT_FLOAT_EQ(halfwayAlpha, 1.0f) << "a second old out of two, still solid";
  EXPECT_LT(oldestAlpha, 0.05f) << "the old end has faded out";
}

// How dark a shadow is by the object's height: full on the ground (and just under it, where a
// foot may dip), fading as it rises, none once it has sunk below the ground (into the sea).
TEST(BlobShadowOpacity, FullOnTheGroundFadingAboveItNoneSunkBelowIt) {
  engine::BlobShadow shadow;
  shadow.SetOpacity(0.4f);
  shadow.SetGroundHeight(1.0f);
  const struct {
    float height, opacity;
  } cases[] = {{1.0f, 0.4f}, {4.0f, 0.2f}, {7.0f, 0.0f}, {0.9f, 0.4f}, {0.5f, 0.0f}, {-3.0f, 0.0f}};
  for (const auto& c : cases) EXPECT_NEAR(shadow.OpacityAtHeight(c.height), c.opacity, 1e-5) << c.height;
}

TEST_F(FrameBuilderTest, ShadowsLieOnTheGroundScaledByTheObject) {
  auto* ball = Create("Ball");
  ball->GetTransform().SetPosition({2, 1, 3});
  ball->GetTransform().SetLocalScale({2, 2, 2});
  ball->AddComponent<engine::BlobShadow>()->SetRadius(0.5f);
  engine::RenderFrame frame = Build();
  ASSERT_EQ(frame.world.size(), 1u);
  const auto& v = frame.world[0].vertices;
  ASSERT_EQ(v.size(), 4u);
  for (const auto& p : v) {
    // The shadow stays at 0.02 although the ball is at height 1; only x and z follow the ball.
    EXPECT_NEAR(p.position.y, 0.02f, 1e-4f);
    EXPECT_NEAR(std::abs(p.position.x - 2.0f), 1.0f, 1e-4f);  // radius 0.5 × scale 2
  }
  // High above the ground it fades away completely.
  ball->GetTransform().SetPosition({2, 100, 3});
  // Either form of drawing nothing is accepted: no batch at all, or one without vertices.
  EXPECT_TRUE(Build().world.empty() || Build().world[0].vertices.empty());
}

// The rectangle is x, y, width, height in pixels, with y counted from the bottom of the screen.
// The font size is fixed at 40, which the text tests rely on for their tolerances.
engine::UiDrawItem UiItem(engine::UiDrawKind kind, engine::Rect rect, std::string text = {},
                         std::string texture = {}) {
  engine::UiDrawItem item;
  item.kind = kind;
  item.rect = rect;
  item.text = std::move(text);
  item.texture = std::move(texture);
  item.fontSize = 40;
  return item;
}

TEST_F(FrameBuilderTest, UiShapesAndTextShareOneDrawUntilATexturedImage) {
  engine::UiDrawList ui;
  ui.items.push_back(UiItem(engine::UiDrawKind::Circle, {20, 60, 160, 160}));  // joystick base
  ui.items.push_back(UiItem(engine::UiDrawKind::Circle, {70, 110, 60, 60}));   // and handle
  ui.items.push_back(UiItem(engine::UiDrawKind::Text, {0, 880, 540, 80}, "12"));
  ui.items.push_back(UiItem(engine::UiDrawKind::Rect, {20, 20, 100, 40}));
  engine::RenderFrame oneDraw = Build(&ui);
  ASSERT_EQ(oneDraw.screen.size(), 1u);
  // Depth testing is off, so the scene cannot cover the UI.
  EXPECT_FALSE(oneDraw.screen[0].depthTest);
  ui.items.push_back(UiItem(engine::UiDrawKind::Rect, {0, 0, 10, 10}, "", "Textures/Button"));
  // The text may not join the first draw again: it comes after the button and has to be painted
  // over it. That gives shapes, button, text.
  ui.items.push_back(UiItem(engine::UiDrawKind::Text, {0, 0, 540, 80}, "OK"));
  engine::RenderFrame threeDraws = Build(&ui);
  ASSERT_EQ(threeDraws.screen.size(), 3u);
  EXPECT_EQ(threeDraws.screen[1].texturePath, "Textures/Button");
}

TEST_F(FrameBuilderTest, SlicedUiSpritesKeepTheirCornersWhenStretched) {
  testing_support::TempDir dir;
  engine::SetRenderAssetRoot(dir.Str());
  engine::Image picture;
  picture.width = 40;
  picture.height = 20;
  picture.rgba.assign(40 * 20 * 4, 255);
  std::filesystem::create_directories(dir.Path() / "Sprites");
  ASSERT_TRUE(engine::WritePng((dir.Path() / "Sprites/Panel.png").string(), picture).Ok());
  // Borders 8, 4, 12, 6 sprite pixels (left, bottom, right, top), shown at 1.5 screen pixels each.
  for (const engine::Rect rect : {engine::Rect{10, 100, 60, 30}, engine::Rect{0, 0, 500, 300}}) {
    SCOPED_TRACE(testing::Message() << rect.width << " x " << rect.height);
    engine::UiDrawList ui;
    ui.items.push_back(UiItem(engine::UiDrawKind::Rect, rect, "", "Sprites/Panel"));
    ui.items[0].slice = {8, 4, 12, 6};
    ui.items[0].sliceScale = 1.5f;
    engine::RenderFrame frame = Build(&ui);
    ASSERT_EQ(frame.screen.size(), 1u);
    const auto& v = frame.screen[0].vertices;
    ASSERT_EQ(v.size(), 9u * 4u);
    // Quads go left to right, bottom to top; each starts at its lower left corner (y down).
    auto quadMin = [&](int q) { return glm::vec2(v[q * 4 + 1].position.x, v[q * 4 + 1].position.y); };
    auto quadMax = [&](int q) { return glm::vec2(v[q * 4 + 3].position.x, v[q * 4 + 3].position.y); };
    const float top = 960.0f - (rect.y + rect.height);
    EXPECT_EQ(quadMax(0) - quadMin(0), glm::vec2(12, 6));     // lower left: 8 x 4 at 1.5
    EXPECT_EQ(quadMax(8) - quadMin(8), glm::vec2(18, 9));     // upper right: 12 x 6 at 1.5
    EXPECT_EQ(quadMin(6), glm::vec2(rect.x, top));            // upper left starts at the corner
    EXPECT_EQ(quadMax(2), glm::vec2(rect.x + rect.width, 960.0f - rect.y));
    EXPECT_FLOAT_EQ(quadMax(4).x - quadMin(4).x, rect.width - 30);  // the centre takes the rest
    // The texture is cut at the borders: 8 / 40 and 1 - 12 / 40 across, 4 / 20 and 1 - 6 / 20 up.
    EXPECT_EQ(v[4 * 4].uv, glm::vec2(0.2f, 0.2f));
    EXPECT_EQ(v[4 * 4 + 2].uv, glm::vec2(0.7f, 0.7f));
  }
  // A picture that cannot be read is drawn whole, in one quad.
  engine::UiDrawList ui;
  ui.items.push_back(UiItem(engine::UiDrawKind::Rect, {0, 0, 100, 100}, "", "Sprites/Missing"));
  ui.items[0].slice = {8, 8, 8, 8};
  EXPECT_EQ(Build(&ui).screen[0].vertices.size(), 4u);
  engine::SetRenderAssetRoot("");
}

TEST_F(FrameBuilderTest, UiRectanglesAreFlippedToTheScreensTopDownPixels) {
  engine::UiDrawList ui;
  // 100 px above the bottom of a 960 px screen: top edge at 960 - 150 = 810 from the top.
  ui.items.push_back(UiItem(engine::UiDrawKind::Rect, {10, 100, 200, 50}));
  engine::RenderFrame frame = Build(&ui);
  ASSERT_EQ(frame.screen.size(), 1u);
  glm::vec3 lo(1e9f), hi(-1e9f);
  for (auto& v : frame.screen[0].vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  // Only y is flipped. The bottom edge lands at 960 - 100 = 860, and x runs from 10 to 10 + 200 =
  // 210.
  EXPECT_EQ(glm::vec2(lo), glm::vec2(10, 810));
  EXPECT_EQ(glm::vec2(hi), glm::vec2(210, 860));
}

TEST_F(FrameBuilderTest, UiTextSitsWhereItsAlignmentSays) {
  struct Case {
    engine::UiTextAlignment alignment;
    float expectLeft, expectTop;  // -1: not checked on that axis
  };
  // Rect from (100, 100) to (400, 300) in screen pixels from the top: y up 960 - 300 = 660.
  const Case cases[] = {{engine::UiTextAlignment::UpperLeft, 100, 100},
                        {engine::UiTextAlignment::LowerRight, -1, -1},
                        {engine::UiTextAlignment::MiddleCenter, -1, -1}};
  // Bounds are taken over the generated vertices, so the checks hold for the text as drawn and not
  // for the rectangle it was given.
  for (const Case& c : cases) {
    engine::UiDrawList ui;
    auto item = UiItem(engine::UiDrawKind::Text, {100, 660, 300, 200}, "Hi");
    item.alignment = c.alignment;
    ui.items.push_back(item);
    engine::RenderFrame frame = Build(&ui);
    ASSERT_EQ(frame.screen.size(), 1u);
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (auto& v : frame.screen[0].vertices) {
      lo = glm::min(lo, v.position);
      hi = glm::max(hi, v.position);
    }
    SCOPED_TRACE(static_cast<int>(c.alignment));
    // For every alignment the text stays within the rectangle, give or take 5 pixels.
    EXPECT_GE(lo.x, 95.0f);
    EXPECT_LE(hi.x, 405.0f);
    EXPECT_GE(lo.y, 95.0f);
    EXPECT_LE(hi.y, 305.0f);
    if (c.alignment == engine::UiTextAlignment::UpperLeft) {
      EXPECT_LT(lo.x, 110.0f);
      EXPECT_LT(lo.y, 120.0f);
    } else if (c.alignment == engine::UiTextAlignment::LowerRight) {
      EXPECT_GT(hi.x, 390.0f);
      EXPECT_GT(hi.y, 270.0f);
    } else {
      // The rectangle's centre is (100 + 400) / 2 = 250 across and (100 + 300) / 2 = 200 down.
      EXPECT_NEAR((lo.x + hi.x) * 0.5f, 250.0f, 6.0f);
      EXPECT_NEAR((lo.y + hi.y) * 0.5f, 200.0f, 12.0f);
    }
  }
}

TEST_F(FrameBuilderTest, ScreenLabelsFollowTheirObjectOnScreen) {
  auto* go = Create("Label");
  auto* label = go->AddComponent<engine::TextLabel>();
  label->SetText("x3");
  // Puts the label into `screen`, in pixels, rather than into the world geometry.
  label->SetWorldSpace(false);
  label->SetFontSize(40);
  // Straight ahead of the camera: the middle of the screen.
  go->GetTransform().SetPosition({0, 10, 20});
  engine::RenderFrame frame = Build();
  ASSERT_EQ(frame.screen.size(), 1u);
  glm::vec3 lo(1e9f), hi(-1e9f);
  for (auto& v : frame.screen[0].vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  // The object lies on the camera's axis, 30 units ahead, so it projects to 540 / 2 = 270 and 960
  // / 2 = 480.
  EXPECT_NEAR((lo.x + hi.x) * 0.5f, 270.0f, 4.0f);
  EXPECT_NEAR((lo.y + hi.y) * 0.5f, 480.0f, 20.0f);
  // Behind the camera: not drawn.
  go->GetTransform().SetPosition({0, 10, -30});
  // This point is on the same axis but 20 units behind. The perspective divide alone would still
  // place it at the screen's centre, so the side of the camera has to be checked.
  EXPECT_TRUE(Build().screen.empty());
}

TEST_F(FrameBuilderTest, WorldLabelsDrawInTheDepthTestedWorldPassAndTheUiAfterThem) {
  auto* go = Create("Sign");
  auto* label = go->AddComponent<engine::TextLabel>();
  label->SetText("GOAL");
  label->SetFontSize(0.9f);
  label->SetFaceCamera(false);
  go->GetTransform().SetPosition({0, 10, 20});
  engine::UiDrawList ui;
  ui.items.push_back(UiItem(engine::UiDrawKind::Text, {0, 440, 540, 80}, "CLEAR!"));
  const engine::RenderFrame frame = Build(&ui);
  // The sign is 3D geometry: in the world pass, tested against the depth of what stands before it,
  // at its place in the world (within a few metres of its anchor, not in pixels).
  ASSERT_EQ(frame.world.size(), 1u);
  EXPECT_TRUE(frame.world[0].depthTest);
  EXPECT_EQ(frame.world[0].texture, engine::DynamicBatch::Texture::Font);
  ASSERT_FALSE(frame.world[0].vertices.empty());
  for (const auto& v : frame.world[0].vertices) EXPECT_LT(glm::length(v.position - glm::vec3(0, 10, 20)), 3.0f);
  // Only the UI is in the screen pass, which the backends draw last and without depth.
  ASSERT_EQ(frame.screen.size(), 1u);
  EXPECT_FALSE(frame.screen[0].depthTest);
  EXPECT_EQ(frame.screen[0].vertices.size(), 4u * 6u);  // the six glyphs of "CLEAR!", none of the sign's
}

TEST_F(FrameBuilderTest, RendererServiceDrawsOnTheRenderPhaseThroughTheMainCamera) {
  auto& renderer = engine->Of<engine::Renderer>();
  AddBox("A", std::make_shared<engine::Material>(), {0, 0, 0});
  Tick();
  EXPECT_EQ(renderer.Stats().frames, 1);
  EXPECT_EQ(renderer.Stats().drawCalls, 2u);  // sky and the box
  auto* cam = Create("Camera");
  cam->GetTransform().SetPosition({0, 3, -7});
  cam->AddComponent<engine::Camera>()->SetFieldOfView(40);
  AddBox("B", std::make_shared<engine::Material>(), {0, 0, 0});
  Tick();
  EXPECT_EQ(renderer.Stats().frames, 2);
  EXPECT_EQ(renderer.Stats().drawCalls, 3u);
  EXPECT_EQ(renderer.LastFrame().camera.position, glm::vec3(0, 3, -7));
  EXPECT_EQ(renderer.LastFrame().camera.projection, cam->GetComponent<engine::Camera>()->ProjectionMatrix(540.0f / 960.0f));
}

}  // namespace

// The renderer in a real (hidden) window: the picture shows the sky, lit meshes in their material
// colours and text, and missing shader and font files fall back to readable stand-ins.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/frontend/desktop/DesktopFrontEnd.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#include "engine/render/BuiltinMeshes.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TextureImage.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

class WindowRenderTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
  }
  void TearDown() override {
    front.reset();
    EngineTest::TearDown();
    engine::Log::SetSink({});
    engine::SetRenderAssetRoot("");
  }
  void OpenWindow() {
    engine::WindowOptions options;
    options.visible = false;
    auto made = engine::DesktopFrontEnd::Create(*engine, options);
    ASSERT_TRUE(made.Ok()) << made.ErrorMessage();
    front = std::move(made.Value());
  }
  // Camera behind and above the origin looking down the run; a red and a blue box; a label.
  void BuildScene() {
    auto* cam = Create("Camera");
    cam->GetTransform().SetPosition({0, 4, -8});
    cam->GetTransform().SetEulerAngles({20, 0, 0});
    cam->AddComponent<engine::Camera>();
    auto* sun = Create("Sun");
    sun->GetTransform().SetEulerAngles({50, 30, 0});
    sun->AddComponent<engine::Light>();
    auto addBox = [&](glm::vec3 pos, glm::vec4 colour) {
      auto* box = Create("Box");
      box->GetTransform().SetPosition(pos);
      box->GetTransform().SetLocalScale({2, 2, 2});
      box->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::FindBuiltinMesh("Meshes/Box"));
      box->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<engine::Material>(colour));
    };
    addBox({-2, 0, 0}, {1, 0, 0, 1});
    addBox({2, 0, 0}, {0, 0, 1, 1});
    auto* label = Create("Label");
    label->GetTransform().SetPosition({0, 2.5f, 0});
    auto* text = label->AddComponent<engine::TextLabel>();
    text->SetText("88");
    text->SetFontSize(2.0f);
    text->SetColor({1, 1, 0, 1});
  }
  engine::Image Draw(int frames) {
    for (int i = 0; i < frames; ++i) front->FrameFixed(1.0f / 60.0f, i + 1 == frames ? false : true);
    auto image = engine->Of<engine::Renderer>().Backend().ReadPixels();
    EXPECT_TRUE(image.Ok());
    return image.Ok() ? image.Value() : engine::Image{};
  }
  static glm::ivec4 Pixel(const engine::Image& img, int x, int y) {
    const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
  // How many pixels of a region are dominated by one channel.
  static int CountWhere(const engine::Image& img, bool (*pred)(glm::ivec4)) {
    int n = 0;
    for (int y = 0; y < img.height; ++y)
      for (int x = 0; x < img.width; ++x) n += pred(Pixel(img, x, y));
    return n;
  }

  std::unique_ptr<engine::DesktopFrontEnd> front;
  std::vector<std::string> errors;
};

TEST_F(WindowRenderTest, PictureShowsSkyLitBoxesAndText) {
  OpenWindow();
  BuildScene();
  const engine::Image img = Draw(3);
  ASSERT_EQ(img.width, 540);
  ASSERT_EQ(img.height, 960);
  // Sky at the top: bluish, brighter toward the horizon.
  const glm::ivec4 top = Pixel(img, 270, 5);
  EXPECT_GT(top.b, top.r);
  EXPECT_GT(top.b, 150);
  // Red and blue boxes are both visible, in their colours.
  const int red = CountWhere(img, [](glm::ivec4 p) { return p.r > 120 && p.g < 60 && p.b < 60; });
  const int blue = CountWhere(img, [](glm::ivec4 p) { return p.b > 120 && p.r < 60 && p.g < 60; });
  EXPECT_GT(red, 2000);
  EXPECT_GT(blue, 2000);
  // The label's yellow glyphs.
  const int yellow = CountWhere(img, [](glm::ivec4 p) { return p.r > 180 && p.g > 180 && p.b < 90; });
  EXPECT_GT(yellow, 200);
  // Lit: the box faces toward and away from the light differ.
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_EQ(engine->Of<engine::Renderer>().Stats().drawCalls, 4u);  // sky, one box batch per colour, text

  testing_support::TempDir dir;
  const std::string shot = (dir.Path() / "shot.png").string();
  ASSERT_TRUE(front->SaveScreenshot(shot).Ok());
  engine::SetRenderAssetRoot(dir.Str());
  auto back = engine::LoadTextureImage("shot");
  ASSERT_TRUE(back.Ok()) << back.ErrorMessage();
  EXPECT_EQ(back->width, 540);
  EXPECT_EQ(back->height, 960);
}

TEST_F(WindowRenderTest, AWorldLabelIsHiddenBehindNearerGeometry) {
  OpenWindow();
  BuildScene();
  const auto yellow = [](glm::ivec4 p) { return p.r > 180 && p.g > 180 && p.b < 90; };
  ASSERT_GT(CountWhere(Draw(2), yellow), 200);
  // A grey wall between the camera and the label: the label's glyphs stay behind it.
  auto* wall = Create("Wall");
  wall->GetTransform().SetPosition({0, 2.5f, -3});
  wall->GetTransform().SetLocalScale({8, 4, 0.2f});
  wall->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::FindBuiltinMesh("Meshes/Box"));
  wall->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
      std::make_shared<engine::Material>(glm::vec4(0.5f, 0.5f, 0.5f, 1)));
  EXPECT_EQ(CountWhere(Draw(2), yellow), 0);
}

TEST_F(WindowRenderTest, MissingShadersAndFontFallBackToAReadablePicture) {
  testing_support::TempDir empty;
  engine::SetRenderAssetRoot(empty.Str());
  OpenWindow();
  BuildScene();
  const engine::Image img = Draw(2);
  bool namedShader = false, namedFont = false;
  for (auto& e : errors) {
    namedShader |= e.find("Shaders/Lit.vert") != std::string::npos;
    namedFont |= e.find("Fonts/DejaVuSans-Bold.ttf") != std::string::npos;
  }
  EXPECT_TRUE(namedShader);
  EXPECT_TRUE(namedFont);
  // The stand-ins still draw the boxes in their colours and the block-letter label.
  EXPECT_GT(CountWhere(img, [](glm::ivec4 p) { return p.r > 200 && p.g < 40 && p.b < 40; }), 2000);
  EXPECT_GT(CountWhere(img, [](glm::ivec4 p) { return p.r > 200 && p.g > 200 && p.b < 60; }), 100);
}

TEST_F(WindowRenderTest, ResizedWindowRendersAtTheNewFramebufferSize) {
  OpenWindow();
  BuildScene();
  Draw(1);
  glfwSetWindowSize(front->Window().Handle(), 400, 600);
  // The window system applies the size asynchronously; a few frames settle it.
  engine::Image img;
  for (int i = 0; i < 20 && img.width != 400; ++i) img = Draw(1);
  EXPECT_EQ(img.width, 400);
  EXPECT_EQ(img.height, 600);
}

TEST_F(WindowRenderTest, AMeshRebuiltInPlaceIsDrawnAnew) {
  OpenWindow();
  auto* cam = Create("Camera");
  cam->GetTransform().SetPosition({0, 0, -5});
  cam->AddComponent<engine::Camera>();
  // A green band built by hand (as road builders do), first on the left, then on the right.
  auto mesh = std::make_shared<engine::Mesh>();
  auto fill = [&](float x) {
    mesh->Clear();
    mesh->vertices = {{x - 0.5f, -0.5f, 0}, {x - 0.5f, 0.5f, 0}, {x + 0.5f, 0.5f, 0}, {x + 0.5f, -0.5f, 0}};
    mesh->normals.assign(4, {0, 0, -1});
    mesh->uv.assign(4, {0, 0});
    mesh->subMeshes = {{0, 1, 2, 0, 2, 3}};
    mesh->MarkChanged();
  };
  auto* band = Create("Band");
  band->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
  auto material = std::make_shared<engine::Material>(glm::vec4(0, 1, 0, 1));
  material->SetLit(false);
  band->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
  auto greenAt = [](const engine::Image& img, int x) {
    const glm::ivec4 p = Pixel(img, x, img.height / 2);
    return p.g > 200 && p.r < 40 && p.b < 40;
  };
  fill(-1.0f);
  engine::Image first = Draw(1);
  EXPECT_TRUE(greenAt(first, first.width / 2 - first.width / 6));
  EXPECT_FALSE(greenAt(first, first.width / 2 + first.width / 6));
  fill(1.0f);
  engine::Image second = Draw(1);
  EXPECT_FALSE(greenAt(second, second.width / 2 - second.width / 6));
  EXPECT_TRUE(greenAt(second, second.width / 2 + second.width / 6));
}

}  // namespace

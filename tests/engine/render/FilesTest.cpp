// Files of the renderer: screenshots written as PNG (atomically), textures read back, shader sources
// with their built-in stand-ins.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/PngWriter.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/ShaderSource.h"
#include "engine/render/TextureImage.h"
#include "engine/assets/AssetDatabase.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

// Exercises the renderer's file access in a temporary asset root: PNGs are written and read back,
// broken input must give errors that name the file, and shader pairs come either from disk or from
// the built-in text. The fixture overrides the asset root before each test and clears it
// afterwards, since it is shared by the process. The last test runs with a full engine instead and
// checks where the root comes from without an override.
class RenderFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::SetRenderAssetRoot(dir.Str()); }
  void TearDown() override { engine::SetRenderAssetRoot(""); }
  testing_support::TempDir dir;
};

// Red encodes the column (x × 10) and green the row (y × 20), so one pixel tells where it came
// from. The bytes wrap above 26 columns or 13 rows.
engine::Image Gradient(int w, int h) {
  engine::Image img;
  img.width = w;
  img.height = h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.rgba.insert(img.rgba.end(), {uint8_t(x * 10), uint8_t(y * 20), 7, 255});
  return img;
}

TEST_F(RenderFilesTest, PngRoundTripsThroughTheTextureLoader) {
  const engine::Image img = Gradient(8, 4);
  std::filesystem::create_directories(dir.Path() / "Textures");
  ASSERT_TRUE(engine::WritePng((dir.Path() / "Textures/Grad.png").string(), img).Ok());
  // The temporary name must be gone once the finished file is in place.
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "Textures/Grad.png.tmp"));
  auto loaded = engine::LoadTextureImage("Textures/Grad");
  ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
  EXPECT_EQ(loaded->width, 8);
  EXPECT_EQ(loaded->height, 4);
  // Loaded bottom row first: its first row is the image's last.
  EXPECT_EQ(loaded->rgba[0], 0);
  // Green 60 is row 3, the last of four; byte 4 is the red of the next pixel, column 1.
  EXPECT_EQ(loaded->rgba[1], 60);
  EXPECT_EQ(loaded->rgba[4], 10);
}

TEST_F(RenderFilesTest, BadTexturesAndImagesGiveErrorsNamingTheFile) {
  auto missing = engine::LoadTextureImage("Textures/Nope");
  ASSERT_FALSE(missing.Ok());
  EXPECT_NE(missing.ErrorMessage().find("Textures/Nope"), std::string::npos);
  dir.Write("Textures/Junk.png", "not a png at all");
  auto junk = engine::LoadTextureImage("Textures/Junk");
  ASSERT_FALSE(junk.Ok());
  EXPECT_NE(junk.ErrorMessage().find("Junk.png"), std::string::npos);
  EXPECT_NE(junk.ErrorMessage().find("decode"), std::string::npos);

  engine::Image wrong = Gradient(4, 4);
  // A 4 × 4 image needs 64 bytes; with only 10 the writer has to refuse before it reads past the
  // end.
  wrong.rgba.resize(10);
  EXPECT_FALSE(engine::WritePng((dir.Path() / "a.png").string(), wrong).Ok());
  // The writer does not create missing directories, it reports the failure.
  auto noDir = engine::WritePng((dir.Path() / "no/such/dir/shot.png").string(), Gradient(2, 2));
  ASSERT_FALSE(noDir.Ok());
  EXPECT_NE(noDir.ErrorMessage().find("shot.png"), std::string::npos);
}

TEST_F(RenderFilesTest, UniformImagesCountAsBlank) {
  engine::Image flat;
  flat.width = 3;
  flat.height = 3;
  flat.rgba.assign(36, 200);
  EXPECT_TRUE(engine::IsUniform(flat));
  // The last byte is the alpha of the last pixel, so the comparison must cover every channel up to
  // the end.
  flat.rgba[35] = 199;
  EXPECT_FALSE(engine::IsUniform(flat));
}

TEST_F(RenderFilesTest, ShaderFilesWinAndMissingOnesFallBackWithTheirName) {
  auto builtin = engine::LoadShaderSource("Lit", "builtin-vs", "builtin-fs");
  EXPECT_TRUE(builtin.fallback);
  EXPECT_EQ(builtin.vertex, "builtin-vs");
  EXPECT_NE(builtin.error.find("Shaders/Lit.vert"), std::string::npos) << builtin.error;

  // Only half of the pair exists now, and the error moves on to the file that is still absent.
  dir.Write("Shaders/Lit.vert", "file-vs");
  auto half = engine::LoadShaderSource("Lit", "builtin-vs", "builtin-fs");
  EXPECT_TRUE(half.fallback);
  EXPECT_EQ(half.vertex, "builtin-vs");  // never a mix of the two
  EXPECT_NE(half.error.find("Shaders/Lit.frag"), std::string::npos) << half.error;

  dir.Write("Shaders/Lit.frag", "file-fs");
  auto files = engine::LoadShaderSource("Lit", "builtin-vs", "builtin-fs");
  EXPECT_FALSE(files.fallback);
  EXPECT_EQ(files.vertex, "file-vs");
  EXPECT_EQ(files.fragment, "file-fs");
}

}  // namespace

namespace {

// Needs the whole engine, because the root is taken from its AssetDatabase service.
class RenderAssetRootTest : public testing_support::EngineTest {};

TEST_F(RenderAssetRootTest, FollowsTheEnginesAssetDatabaseUnlessOverridden) {
  testing_support::TempDir dir;
  engine->GetService<engine::AssetDatabase>().SetRoot(dir.Str());
  EXPECT_EQ(engine::RenderAssetRoot(), dir.Str());
  dir.Write("Shaders/Sky.vert", "vs");
  dir.Write("Shaders/Sky.frag", "fs");
  EXPECT_FALSE(engine::LoadShaderSource("Sky", "", "").fallback);
  engine::SetRenderAssetRoot("/elsewhere");
  EXPECT_EQ(engine::RenderAssetRoot(), "/elsewhere");
  // Ends the override, which would otherwise stay in force for later tests in the process.
  engine::SetRenderAssetRoot("");
}

}  // namespace

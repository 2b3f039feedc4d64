// Files of the renderer: screenshots written as PNG (atomically), textures read back, shader sources
// with their built-in stand-ins.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/AtomicFile.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/ShaderSource.h"
#include "engine/render/TextureImage.h"
#include "engine/assets/AssetDatabase.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

class RenderFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::SetRenderAssetRoot(dir.Str()); }
  void TearDown() override { engine::SetRenderAssetRoot(""); }
  testing_support::TempDir dir;
};

// Each pixel encodes its place: red is 10 times x and green 20 times y, so pixel (1, 3) is 10, 60,
// 7, 255. The bytes wrap from x = 26 or y = 13 on, so keep pictures smaller than that.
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
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path() / "Textures"))
    EXPECT_FALSE(engine::IsAtomicTemporary(entry.path().filename().string())) << entry.path();
  auto loaded = engine::LoadTextureImage("Textures/Grad");
  ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
  EXPECT_EQ(loaded->width, 8);
  EXPECT_EQ(loaded->height, 4);
  // Loaded bottom row first: its first row is the image's last.
  EXPECT_EQ(loaded->rgba[0], 0);
  // Green 60 is 3 * 20, the bottom row of a picture 4 high; without the flip it would be 0.
  EXPECT_EQ(loaded->rgba[1], 60);
  // Byte 4 is the red of the second pixel, 1 * 10, which shows that columns are not mirrored.
  EXPECT_EQ(loaded->rgba[4], 10);
}

TEST_F(RenderFilesTest, BadTexturesAndImagesGiveErrorsNamingTheFile) {
  auto missing = engine::LoadTextureImage("Textures/Nope");
  ASSERT_FALSE(missing.Ok());
  EXPECT_NE(missing.ErrorMessage().find("Textures/Nope"), std::string::npos);
  // The file exists, so the failure has to come from decoding and the message must say so.
  dir.Write("Textures/Junk.png", "not a png at all");
  auto junk = engine::LoadTextureImage("Textures/Junk");
  ASSERT_FALSE(junk.Ok());
  EXPECT_NE(junk.ErrorMessage().find("Junk.png"), std::string::npos);
  EXPECT_NE(junk.ErrorMessage().find("decode"), std::string::npos);

  engine::Image wrong = Gradient(4, 4);
  // A 4 by 4 picture needs 64 bytes; with 10 the writer must refuse it rather than read past the
  // end.
  wrong.rgba.resize(10);
  EXPECT_FALSE(engine::WritePng((dir.Path() / "a.png").string(), wrong).Ok());
  // A folder where the picture should go: the error names the file and the system's reason.
  std::filesystem::create_directories(dir.Path() / "taken.png");
  // The picture itself is valid here, so only the destination can make the write fail.
  auto taken = engine::WritePng((dir.Path() / "taken.png").string(), Gradient(2, 2));
  ASSERT_FALSE(taken.Ok());
  EXPECT_NE(taken.ErrorMessage().find("taken.png"), std::string::npos) << taken.ErrorMessage();
  EXPECT_NE(taken.ErrorMessage().find("Is a directory"), std::string::npos) << taken.ErrorMessage();
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
    EXPECT_FALSE(engine::IsAtomicTemporary(entry.path().filename().string())) << entry.path();
}

// A screenshot goes through the same atomic write as every other file: a temporary of its own
// (another writer's "shot.png.tmp" is no obstacle), missing folders made, the old picture kept
// until the new one is whole.
TEST_F(RenderFilesTest, ScreenshotsAreWrittenAtomicallyThroughTheirOwnTemporary) {
  const std::filesystem::path shot = dir.Path() / "shots/new/shot.png";
  std::filesystem::create_directories(shot.parent_path());
  // A folder under this name would block any writer that used the plain ".tmp" suffix for its
  // temporary.
  std::filesystem::create_directory(shot.string() + ".tmp");
  ASSERT_TRUE(engine::WritePng(shot.string(), Gradient(2, 2)).Ok());
  ASSERT_TRUE(engine::WritePng(shot.string(), Gradient(6, 3)).Ok());
  const std::string bytes = testing_support::TempDir::Read(shot);
  // Width and height are big-endian numbers at bytes 16 to 19 and 20 to 23 of a PNG. For sizes
  // this small the last byte of each holds the whole value, and the length check keeps those
  // indexes in range.
  ASSERT_GT(bytes.size(), 24u);
  EXPECT_EQ(bytes.substr(1, 3), "PNG");
  EXPECT_EQ(static_cast<unsigned char>(bytes[19]), 6u) << "the second picture replaced the first";
  EXPECT_EQ(static_cast<unsigned char>(bytes[23]), 3u);
  for (const auto& entry : std::filesystem::directory_iterator(shot.parent_path()))
    EXPECT_FALSE(engine::IsAtomicTemporary(entry.path().filename().string())) << entry.path();
  // Unlike the folder above, none of these parents exist, so the write has to create them.
  const std::filesystem::path elsewhere = dir.Path() / "no/such/dir/shot.png";
  ASSERT_TRUE(engine::WritePng(elsewhere.string(), Gradient(2, 2)).Ok());
  EXPECT_TRUE(std::filesystem::is_regular_file(elsewhere));
}

TEST_F(RenderFilesTest, UniformImagesCountAsBlank) {
  engine::Image flat;
  flat.width = 3;
  flat.height = 3;
  // 36 is 3 * 3 pixels of 4 bytes.
  flat.rgba.assign(36, 200);
  EXPECT_TRUE(engine::IsUniform(flat));
  // The last byte is the alpha of the last pixel, so the check must reach the end and count alpha
  // as well as colour.
  flat.rgba[35] = 199;
  EXPECT_FALSE(engine::IsUniform(flat));
}

TEST_F(RenderFilesTest, ShaderFilesWinAndMissingOnesFallBackWithTheirName) {
  auto builtin = engine::LoadShaderSource("Lit", "builtin-vs", "builtin-fs");
  EXPECT_TRUE(builtin.fallback);
  EXPECT_EQ(builtin.vertex, "builtin-vs");
  EXPECT_NE(builtin.error.find("Shaders/Lit.vert"), std::string::npos) << builtin.error;

  dir.Write("Shaders/Lit.vert", "file-vs");
  // With only the vertex file present, the error moves on to the fragment file that is missing.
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

// Needs a running engine, which the fixture above does not create.
class RenderAssetRootTest : public testing_support::EngineTest {};

TEST_F(RenderAssetRootTest, FollowsTheEnginesAssetDatabaseUnlessOverridden) {
  testing_support::TempDir dir;
  engine->Of<engine::AssetDatabase>().SetRoot(dir.Str());
  EXPECT_EQ(engine::RenderAssetRoot(), dir.Str());
  dir.Write("Shaders/Sky.vert", "vs");
  dir.Write("Shaders/Sky.frag", "fs");
  EXPECT_FALSE(engine::LoadShaderSource("Sky", "", "").fallback);
  engine::SetRenderAssetRoot("/elsewhere");
  EXPECT_EQ(engine::RenderAssetRoot(), "/elsewhere");
  // Nothing in this fixture clears the override, so the test does it before others run.
  engine::SetRenderAssetRoot("");
}

}  // namespace

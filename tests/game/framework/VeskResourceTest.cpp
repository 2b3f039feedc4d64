// Resource loading by path: every load type serves the built-in asset, a path of another kind or
// a missing path gives nothing, and the untyped load tells which kind a path holds.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioTypes.h"
#include "engine/render/RenderTypes.h"
#include "game/GameTypes.h"
#include "game/framework/GlobalResourcesPath.h"
#include "game/framework/VeskResource.h"
#include "game/framework/VeskResourceCommon.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

// A mono 16-bit PCM WAV of `frames` silent frames.
void WriteWav(const std::filesystem::path& file, int frames) {
  // An output stream does not create missing folders, and the write below would fail without them.
  std::filesystem::create_directories(file.parent_path());
  // Writes the low byte first, as WAV requires, whatever the byte order of the machine: 882
  // (0x372) becomes 72 03 00 00.
  auto u32 = [](std::vector<char>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  auto u16 = [](std::vector<char>& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
  };
  // One channel of 16 bits makes two bytes a frame, so 441 frames give 882 bytes.
  const uint32_t dataBytes = static_cast<uint32_t>(frames) * 2;
  std::vector<char> b;
  for (char c : std::string("RIFF")) b.push_back(c);
  // The RIFF size leaves out its own tag and size field: the 44 header bytes less 8 are 36, and
  // with 882 data bytes the field holds 918.
  u32(b, 36 + dataBytes);
  for (char c : std::string("WAVEfmt ")) b.push_back(c);
  // Length of the format block that follows: 2 + 2 + 4 + 4 + 2 + 2 bytes.
  u32(b, 16);
  u16(b, 1);
  u16(b, 1);
  u32(b, 22050);
  // Bytes per second, 22050 frames of two bytes; it has to change together with the rate and the
  // frame size.
  u32(b, 44100);
  u16(b, 2);
  u16(b, 16);
  for (char c : std::string("data")) b.push_back(c);
  u32(b, dataBytes);
  // Zero is silence for signed 16-bit samples.
  b.resize(b.size() + dataBytes, 0);
  // Binary mode keeps the bytes from being translated as line ends. The temporary stream closes at
  // the end of the statement, so the file is complete before anything loads it.
  std::ofstream(file, std::ios::binary).write(b.data(), static_cast<std::streamsize>(b.size()));
}

// Gives each test a small asset folder with one file of each kind, a clip, a material, a prefab
// and a text, so that a path can be asked for as the right kind and as a wrong one.
class VeskResourceTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::TypeRegistry& r = engine::TypeRegistry::Global();
    // The JSON files below name their kind in "$type", so the kinds are registered before anything
    // is loaded. The registry is global and goes through this again for each test.
    engine::RegisterAudioTypes(r);
    engine::RegisterRenderTypes(r);
    RegisterGameCoreTypes(r);
    WriteWav(dir.Path() / "SE" / "PickUp.wav", 441);
    dir.Write("Materials/Snow.json", R"({"$type": "Material"})");
    dir.Write("Prefabs/Block.json", R"({"$type": "Prefab", "name": "Block"})");
    dir.Write("Texts/Note.txt", "hello\nsnow");
    engine->GetService<engine::AssetDatabase>().SetRoot(dir.Str());
  }
  testing_support::TempDir dir;
};

TEST_F(VeskResourceTest, EveryLoadTypeGivesTheSameBuiltinClip) {
  // Asset paths carry no file extension: "PickUp" finds PickUp.wav.
  const std::string path = std::string(GlobalResourcesPath::SE) + "/PickUp";
  auto builtin = VeskResourceCommon::LoadAudioClip(path, AssetLoadType::Builtin);
  ASSERT_NE(builtin, nullptr);
  EXPECT_EQ(builtin->FrameCount(), 441u);
  // Pointers are compared, so the load types must hand out the same clip object and not just equal
  // copies. The last check holds VeskResource to the same object.
  EXPECT_EQ(VeskResourceCommon::LoadAudioClip(path, AssetLoadType::DL), builtin);
  EXPECT_EQ(VeskResourceCommon::LoadAudioClip(path, AssetLoadType::BuiltInEncrypt), builtin);
  EXPECT_EQ(VeskResource::LoadAudioClip(path, AssetLoadType::DL), builtin);
}

TEST_F(VeskResourceTest, WrongKindOrMissingPathGivesNothing) {
  // The first two paths exist but hold another kind, a clip and a material; the next two do not
  // exist at all.
  EXPECT_EQ(VeskResourceCommon::LoadMaterial("SE/PickUp", AssetLoadType::Builtin), nullptr);
  EXPECT_EQ(VeskResourceCommon::LoadPrefab("Materials/Snow", AssetLoadType::Builtin), nullptr);
  EXPECT_EQ(VeskResourceCommon::LoadAudioClip("SE/Missing", AssetLoadType::Builtin), nullptr);
  EXPECT_EQ(VeskResource::LoadPrefab("Prefabs/Missing", AssetLoadType::DL), nullptr);
  // Counter-check: asked for as their own kind the files do load, so the nulls above do not come
  // from a broken folder.
  EXPECT_NE(VeskResourceCommon::LoadMaterial("Materials/Snow", AssetLoadType::Builtin), nullptr);
  EXPECT_NE(VeskResource::LoadPrefab("Prefabs/Block", AssetLoadType::Builtin), nullptr);
}

TEST_F(VeskResourceTest, UntypedLoadTellsTheKind) {
  const LoadedAsset clip = VeskResourceCommon::Load("SE/PickUp", AssetLoadType::Builtin);
  ASSERT_TRUE(clip);
  EXPECT_NE(clip.As<engine::AudioClip>(), nullptr);
  EXPECT_EQ(clip.As<engine::Material>(), nullptr);
  const LoadedAsset prefab = VeskResourceCommon::Load("Prefabs/Block", AssetLoadType::DL);
  EXPECT_NE(prefab.As<engine::Prefab>(), nullptr);
  // A path without an asset gives an empty LoadedAsset, which tests as false.
  EXPECT_FALSE(VeskResourceCommon::Load("Nothing/Here", AssetLoadType::Builtin));
}

TEST_F(VeskResourceTest, TextAssetsAndAsyncRequests) {
  auto text = VeskResourceCommon::LoadTextAsset("Texts/Note", AssetLoadType::Builtin);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "hello\nsnow");
  auto request = VeskResourceCommon::LoadAsyncFromBuiltin<engine::Material>("Materials/Snow");
  // The request is already done when it is returned; no frame has to pass before its asset is
  // read.
  EXPECT_TRUE(request.IsDone());
  EXPECT_NE(request.asset, nullptr);
}

// A plain TEST without the fixture, so no engine is set up here: the load has to return null and
// not rely on the asset database.
TEST(VeskResourceWithoutEngine, LoadsGiveNothing) {
  EXPECT_EQ(VeskResourceCommon::LoadMaterial("Materials/Snow", AssetLoadType::Builtin), nullptr);
}

}  // namespace

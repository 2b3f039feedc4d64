// Resource loading by path: every load type serves the built-in asset, a path of another kind or
// a missing path gives nothing, and the untyped load tells which kind a path holds.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/animation/AnimationTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioTypes.h"
#include "engine/render/PngWriter.h"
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
  // An output stream does not create folders, so the parent has to exist before the file is
  // opened.
  std::filesystem::create_directories(file.parent_path());
  // WAV numbers are little-endian, low byte first: 22050 is 0x5622 and is written as 22 56 00 00.
  auto u32 = [](std::vector<char>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  auto u16 = [](std::vector<char>& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
  };
  // Each mono frame takes one 16-bit sample, so 441 frames give 882 data bytes.
  const uint32_t dataBytes = static_cast<uint32_t>(frames) * 2;
  std::vector<char> b;
  for (char c : std::string("RIFF")) b.push_back(c);
  // The RIFF size leaves out its own first 8 bytes: 36 bytes of remaining headers plus 882 of data
  // give 918 in a file of 926 bytes.
  u32(b, 36 + dataBytes);
  for (char c : std::string("WAVEfmt ")) b.push_back(c);
  u32(b, 16);
  u16(b, 1);
  u16(b, 1);
  u32(b, 22050);
  // The byte rate has to agree with the other fields: 22050 frames times 2 bytes per frame is
  // 44100.
  u32(b, 44100);
  u16(b, 2);
  u16(b, 16);
  for (char c : std::string("data")) b.push_back(c);
  u32(b, dataBytes);
  // For signed 16-bit samples zero is silence.
  b.resize(b.size() + dataBytes, 0);
  // Binary mode keeps bytes that look like line ends unchanged, and the temporary stream closes at
  // the end of the statement, so the file is complete on return.
  std::ofstream(file, std::ios::binary).write(b.data(), static_cast<std::streamsize>(b.size()));
}

// Fixture with one small asset of several kinds in a temporary root: a clip, a material, a prefab
// and a text. The tests ask for them by path without extension, through VeskResourceCommon and
// VeskResource.
class VeskResourceTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The loaders look up the "$type" of a document in this registry, so the types have to be
    // known before the first load.
    engine::TypeRegistry& r = engine::TypeRegistry::Global();
    engine::RegisterAudioTypes(r);
    engine::RegisterRenderTypes(r);
    RegisterGameCoreTypes(r);
    WriteWav(dir.Path() / "SE" / "PickUp.wav", 441);
    dir.Write("Materials/Snow.json", R"({"$type": "Material"})");
    dir.Write("Prefabs/Block.json", R"({"$type": "Prefab", "name": "Block"})");
    dir.Write("Texts/Note.txt", "hello\nsnow");
    engine->Of<engine::AssetDatabase>().SetRoot(dir.Str());
  }
  testing_support::TempDir dir;
};

TEST_F(VeskResourceTest, EveryLoadTypeGivesTheSameBuiltinClip) {
  const std::string path = std::string(GlobalResourcesPath::SE) + "/PickUp";
  auto builtin = VeskResourceCommon::LoadAudioClip(path, AssetLoadType::Builtin);
  ASSERT_NE(builtin, nullptr);
  // The count matches the 441 frames written in SetUp, which shows that the header and data were
  // read as intended.
  EXPECT_EQ(builtin->FrameCount(), 441u);
  // These compare pointers: each load type hands out the same shared clip, not an equal copy.
  EXPECT_EQ(VeskResourceCommon::LoadAudioClip(path, AssetLoadType::DL), builtin);
  EXPECT_EQ(VeskResourceCommon::LoadAudioClip(path, AssetLoadType::BuiltInEncrypt), builtin);
  EXPECT_EQ(VeskResource::LoadAudioClip(path, AssetLoadType::DL), builtin);
}

TEST_F(VeskResourceTest, WrongKindOrMissingPathGivesNothing) {
  // The file exists but holds a clip, so the result is null because of the kind and not because of
  // the path.
  EXPECT_EQ(VeskResourceCommon::LoadMaterial("SE/PickUp", AssetLoadType::Builtin), nullptr);
  EXPECT_EQ(VeskResourceCommon::LoadPrefab("Materials/Snow", AssetLoadType::Builtin), nullptr);
  EXPECT_EQ(VeskResourceCommon::LoadAudioClip("SE/Missing", AssetLoadType::Builtin), nullptr);
  EXPECT_EQ(VeskResource::LoadPrefab("Prefabs/Missing", AssetLoadType::DL), nullptr);
  // The same material and prefab load when asked for as their own kind, so the nulls above do not
  // come from unreadable files.
  EXPECT_NE(VeskResourceCommon::LoadMaterial("Materials/Snow", AssetLoadType::Builtin), nullptr);
  EXPECT_NE(VeskResource::LoadPrefab("Prefabs/Block", AssetLoadType::Builtin), nullptr);
}

TEST_F(VeskResourceTest, UntypedLoadTellsTheKind) {
  const LoadedAsset clip = VeskResourceCommon::Load("SE/PickUp", AssetLoadType::Builtin);
  ASSERT_TRUE(clip);
  EXPECT_NE(clip.As<engine::AudioClip>(), nullptr);
  // As gives null for a kind the asset does not hold, so a caller can probe one kind after
  // another.
  EXPECT_EQ(clip.As<engine::Material>(), nullptr);
  const LoadedAsset prefab = VeskResourceCommon::Load("Prefabs/Block", AssetLoadType::DL);
  EXPECT_NE(prefab.As<engine::Prefab>(), nullptr);
  EXPECT_FALSE(VeskResourceCommon::Load("Nothing/Here", AssetLoadType::Builtin));
}

TEST_F(VeskResourceTest, TextAssetsAndAsyncRequests) {
  auto text = VeskResourceCommon::LoadTextAsset("Texts/Note", AssetLoadType::Builtin);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "hello\nsnow");
  auto request = VeskResourceCommon::LoadAsyncFromBuiltin<engine::Material>("Materials/Snow");
  // No frame has run since the request was made: the load completes within the call, and the asset
  // can be read at once.
  EXPECT_TRUE(request.IsDone());
  EXPECT_NE(request.asset, nullptr);
}

// Textures, sprites and sheets: a real PNG, sprite documents, a sheet, and the failures a player
// would otherwise meet as a blank button (missing file, bad PNG, a rectangle outside the picture):
// each gives none with an error naming the file and what is wrong.
class VeskSpriteTest : public VeskResourceTest {
 protected:
  void SetUp() override {
    VeskResourceTest::SetUp();
    engine::Image image;
    image.width = 64;
    image.height = 32;
    // Four bytes per pixel, all 255, make an opaque white picture of 8192 bytes.
    image.rgba.assign(64 * 32 * 4, 255);
    // Byte x * 4 is the red channel of pixel x in the first row, so the loop changes bytes 0 to
    // 124 in steps of four. The mark shows later which row comes first.
    for (int x = 0; x < 32; ++x) image.rgba[static_cast<size_t>(x) * 4] = 10;  // top row, left half: cyan
    std::filesystem::create_directories(dir.Path() / "Textures");
    ASSERT_TRUE(engine::WritePng((dir.Path() / "Textures" / "Ui.png").string(), image));
    dir.Write("Textures/Broken.png", "not a picture at all");
    dir.Write("Sprites/Knob.json", R"({"$type": "Sprite", "texture": "Textures/Ui", "rect": [32, 0, 32, 32]})");
    // The rectangle starts at 40 and is 32 wide, so it ends at 72, beyond the 64-pixel width.
    dir.Write("Sprites/Outside.json", R"({"$type": "Sprite", "texture": "Textures/Ui", "rect": [40, 0, 32, 32]})");
    dir.Write("Sprites/NoTexture.json", R"({"$type": "Sprite", "texture": "Textures/Gone", "rect": [0, 0, 4, 4]})");
    dir.Write("Sprites/BadTexture.json", R"({"$type": "Sprite", "texture": "Textures/Broken", "rect": [0, 0, 4, 4]})");
    dir.Write("Sprites/Joystick.json", R"({"$type": "SpriteSheet", "texture": "Textures/Ui",
      "sprites": [{"name": "Base", "rect": [0, 0, 32, 32]}, {"name": "Knob", "rect": [32, 8, 16, 16]}]})");
    // "Base" is valid, while "Far" runs from row 20 to row 36 in a picture 32 rows high.
    dir.Write("Sprites/BadSheet.json", R"({"$type": "SpriteSheet", "texture": "Textures/Ui",
      "sprites": [{"name": "Base", "rect": [0, 0, 32, 32]}, {"name": "Far", "rect": [0, 20, 16, 16]}]})");
  }
};

TEST_F(VeskSpriteTest, TexturesSpritesAndSheetsLoadByPath) {
  auto texture = VeskResourceCommon::LoadTexture2D("Textures/Ui", AssetLoadType::Builtin);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->Width(), 64);
  EXPECT_EQ(texture->Height(), 32);
  EXPECT_EQ(texture->Pixels().rgba[0], 10);  // top row first
  EXPECT_EQ(VeskResourceCommon::LoadTexture("Textures/Ui", AssetLoadType::DL), texture);

  auto knob = VeskResourceCommon::LoadSprite("Sprites/Knob", AssetLoadType::Builtin);
  ASSERT_NE(knob, nullptr) << VeskResourceCommon::LastLoadError();
  // The sprite refers to the very texture loaded above, so sprites cut from one picture share its
  // pixels.
  EXPECT_EQ(knob->texture, texture);
  EXPECT_EQ(knob->rect, glm::ivec4(32, 0, 32, 32));
  // The uv holds the left, top, right and bottom edges as fractions of the texture: 32/64, 0/32,
  // 64/64 and 32/32.
  EXPECT_EQ(knob->uv, glm::vec4(0.5f, 0.0f, 1.0f, 1.0f));
  // A texture path is accepted as a sprite too and gives one that covers the whole picture.
  auto whole = VeskResourceCommon::LoadSprite("Textures/Ui", AssetLoadType::Builtin);
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(whole->rect, glm::ivec4(0, 0, 64, 32));

  auto sheet = VeskResourceCommon::LoadSpriteAll("Sprites/Joystick", AssetLoadType::Builtin);
  ASSERT_EQ(sheet.size(), 2u);
  EXPECT_EQ(sheet[0]->name, "Base");
  EXPECT_EQ(sheet[1]->name, "Knob");
  // From the rect [32, 8, 16, 16]: 32/64 = 0.5, 8/32 = 0.25, 48/64 = 0.75 and 24/32 = 0.75.
  EXPECT_EQ(sheet[1]->uv, glm::vec4(0.5f, 0.25f, 0.75f, 0.75f));
  // A single sprite document comes back as a list of one, so callers can treat it like a sheet.
  EXPECT_EQ(VeskResourceCommon::LoadSpriteAll("Sprites/Knob", AssetLoadType::Builtin).size(), 1u);
  EXPECT_TRUE(VeskResourceCommon::LoadSpriteAll("Materials/Snow", AssetLoadType::Builtin).empty());
  EXPECT_TRUE(VeskResourceCommon::LoadSpriteAll("Nothing/Here", AssetLoadType::Builtin).empty());

  EXPECT_EQ(VeskResourceCommon::LoadMaterial("Textures/Ui", AssetLoadType::Builtin), nullptr);  // a texture
  EXPECT_EQ(VeskResourceCommon::Load("Textures/Ui", AssetLoadType::Builtin).As<engine::Texture2D>(), texture);
  std::filesystem::create_directories(dir.Path() / "Fonts");
  // The asset root is the temporary directory here, so a font has to be copied in from the default
  // root before it can be loaded by path.
  std::filesystem::copy_file(engine::AssetDatabase::DefaultRoot() + "/Fonts/DejaVuSans-Bold.ttf",
                             dir.Path() / "Fonts" / "Game.ttf");
  auto font = VeskResourceCommon::LoadFont("Fonts/Game", AssetLoadType::Builtin);
  ASSERT_NE(font, nullptr);
  EXPECT_TRUE(font->Has('7'));
  EXPECT_EQ(VeskResourceCommon::LoadFont("Fonts/Missing", AssetLoadType::Builtin), nullptr);
}

TEST_F(VeskSpriteTest, BrokenSpritesGiveNoneWithAnErrorNamingFileAndFault) {
  // Each case pairs a path with pieces its error must contain. For a sprite whose texture fails,
  // the text names the sprite's own file, the member at fault and the cause underneath, so the
  // fault can be traced through both files.
  struct Case {
    const char* path;
    std::vector<std::string> said;  // parts of the error
  } cases[] = {
      {"Textures/Missing", {"Textures/Missing", "not found"}},
      {"Textures/Broken", {"Broken.png", "cannot decode"}},
      {"Sprites/Outside", {"Outside.json", "rect [40, 0, 32, 32] lies outside its 64 x 32 texture"}},
      {"Sprites/NoTexture", {"NoTexture.json", "member 'texture'", "Textures/Gone"}},
      {"Sprites/BadTexture", {"BadTexture.json", "member 'texture'", "cannot decode"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(VeskResourceCommon::LoadSprite(c.path, AssetLoadType::Builtin), nullptr);
    // The text describes the most recent load, so it is taken before another load can replace it.
    const std::string error = VeskResourceCommon::LastLoadError();
    for (const std::string& part : c.said) EXPECT_NE(error.find(part), std::string::npos) << part << " in: " << error;
  }
  // One bad rectangle spoils the sheet: nothing half-made comes back.
  EXPECT_TRUE(VeskResourceCommon::LoadSpriteAll("Sprites/BadSheet", AssetLoadType::Builtin).empty());
  EXPECT_NE(VeskResourceCommon::LastLoadError().find("sprite 'Far' rect [0, 20, 16, 16] lies outside"),
            std::string::npos)
      << VeskResourceCommon::LastLoadError();
}

TEST_F(VeskResourceTest, AnimatorControllersLoadByPathAndBrokenOnesSayWhy) {
  // The base fixture registers only audio, render and game types; without this call the controller
  // documents would have an unknown "$type".
  engine::RegisterAnimationTypes(engine::TypeRegistry::Global());
  // These files are written after the root was set, and they still load because they are looked up
  // when first asked for.
  dir.Write("Animators/Chara.json", R"({"$type": "AnimatorController",
      "layers": [{"name": "Base", "states": ["Idle", "Run"]}]})");
  dir.Write("Animators/Broken.json", R"({"$type": "AnimatorController", "layers": [{"name": "Base", "states": []}]})");
  auto controller = VeskResourceCommon::LoadAnimatorController("Animators/Chara", AssetLoadType::Builtin);
  ASSERT_NE(controller, nullptr) << VeskResourceCommon::LastLoadError();
  EXPECT_EQ(controller->layers[0].states[1], "Run");
  EXPECT_EQ(VeskResourceCommon::LastLoadError(), "");
  // The VeskResource route and the untyped load below return the same shared controller as the
  // first load.
  EXPECT_EQ(VeskResource::LoadAnimatorController("Animators/Chara", AssetLoadType::DL), controller);
  EXPECT_EQ(VeskResourceCommon::Load("Animators/Chara", AssetLoadType::Builtin).As<engine::AnimatorController>(),
            controller);
  EXPECT_EQ(VeskResourceCommon::LoadAnimatorController("Materials/Snow", AssetLoadType::Builtin), nullptr);
  EXPECT_EQ(VeskResourceCommon::LoadAnimatorController("Animators/Missing", AssetLoadType::Builtin), nullptr);
  // The load before this one failed as well, for its kind; finding the missing path here shows
  // that the text belongs to the latest failure.
  EXPECT_NE(VeskResourceCommon::LastLoadError().find("Animators/Missing"), std::string::npos);
  // A layer without states makes the whole controller fail, so callers get null and not a
  // controller with nothing to play.
  EXPECT_EQ(VeskResourceCommon::LoadAnimatorController("Animators/Broken", AssetLoadType::Builtin), nullptr);
  EXPECT_NE(VeskResourceCommon::LastLoadError().find("Broken.json"), std::string::npos);
  EXPECT_NE(VeskResourceCommon::LastLoadError().find("no states"), std::string::npos)
      << VeskResourceCommon::LastLoadError();
}

// The message is the path and a fixed phrase, then a second line with the load type's name in
// parentheses. It is built from the arguments alone, so no engine or asset is needed.
TEST(VeskResourceMissingSprite, TextNamesThePathAndTheLoadType) {
  EXPECT_EQ(VeskResourceCommon::MissingSpriteText("Sprites/Skin/3", AssetLoadType::BuiltInEncrypt),
            "Sprites/Skin/3\xE3\x81\x8C\xE3\x81\x82\xE3\x82\x8A\xE3\x81\xBE\xE3\x81\x9B\xE3\x82\x93\n(BuiltInEncrypt)");
  EXPECT_EQ(VeskResourceCommon::MissingSpriteText("X", AssetLoadType::DL).substr(0, 1), "X");
}

// A plain TEST has no fixture to start an engine, so there is no asset database to ask; the load
// has to return null and not depend on one being there.
TEST(VeskResourceWithoutEngine, LoadsGiveNothing) {
  EXPECT_EQ(VeskResourceCommon::LoadMaterial("Materials/Snow", AssetLoadType::Builtin), nullptr);
}

}  // namespace

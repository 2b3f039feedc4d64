// One block: preparation (owner, trails off on active objects) and the pickup, shrinking away or
// vanishing at once, with its sound.
#include <gtest/gtest.h>

#include "StageFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/TrailRenderer.h"
#include "game/stage/FieldBlock.h"

namespace {

// Sets up one block together with what its pickup reads: the general data behind Parameter and an
// audio manager with a single effect source. Tests change the general data to choose between the
// two pickup paths, then advance the engine and look at the object and the source. The block
// destroys itself in both paths, so those tests follow it through a Ref.
class Blocks : public stage_tests::StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    UseTempAssets();
    Write("SE/Pop.wav", stage_tests_wav());
    general = MakeParameter();
    general->PickUpSEName = "Pop";
    general->OverlapSE = false;
    engine::GameObject* audioObject = Create("Audio");
    audio = audioObject->AddComponent<VeskAudioManager>();
    se = audioObject->AddComponent<engine::AudioSource>();
    audio->SetSources(se, nullptr);
    block = Create("Block")->AddComponent<FieldBlock>();
  }
  static std::string stage_tests_wav() {
    // 0.5 s of silence, 8-bit mono at 8 kHz: long enough to still play when checked.
    std::string wav = "RIFF";
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) wav.push_back(static_cast<char>((v >> (8 * i)) & 0xff)); };
    auto u16 = [&](uint16_t v) { wav.push_back(static_cast<char>(v & 0xff)); wav.push_back(static_cast<char>(v >> 8)); };
    // The RIFF size counts what follows this field: 36 bytes of headers plus 4000 samples.
    u32(36 + 4000);
    wav += "WAVEfmt ";
    // The format chunk is 16 bytes: PCM, one channel, 8000 samples and 8000 bytes per second, one
    // byte per frame, 8 bits per sample.
    u32(16); u16(1); u16(1); u32(8000); u32(8000); u16(1); u16(8);
    wav += "data";
    u32(4000);
    // 8-bit WAV samples are unsigned, so silence is 128 and not 0.
    wav += std::string(4000, static_cast<char>(128));
    return wav;
  }
  std::shared_ptr<GeneralData> general;
  VeskAudioManager* audio = nullptr;
  engine::AudioSource* se = nullptr;
  FieldBlock* block = nullptr;
};

TEST_F(Blocks, InitHandsTheBlockOverAndSwitchesTrailsOffOnActiveObjectsOnly) {
  auto* own = block->GetGameObject().AddComponent<engine::TrailRenderer>();
  auto* child = Create("Child", &block->GetTransform())->AddComponent<engine::TrailRenderer>();
  engine::GameObject* hidden = Create("Hidden", &block->GetTransform());
  auto* inactive = hidden->AddComponent<engine::TrailRenderer>();
  // This must happen before Init, which skips trails on inactive objects and leaves them enabled.
  hidden->SetActive(false);
  block->Init(4);
  EXPECT_EQ(block->CharaId(), 4);
  EXPECT_FALSE(own->Enabled());
  EXPECT_FALSE(child->Enabled());
  EXPECT_TRUE(inactive->Enabled());
  EXPECT_EQ(block->Trails().size(), 2u);
  EXPECT_FALSE(block->IsPickedUp());
}

TEST_F(Blocks, WithoutTheJumpTheBlockGoesAndSoundsInTheSameStep) {
  general->ItemJumpEnabled = false;
  engine::Ref<engine::GameObject> object(&block->GetGameObject());
  block->PickUpBlock(nullptr, 1.0f);
  EXPECT_TRUE(block->IsPickedUp());
  EXPECT_TRUE(se->IsPlaying());
  ASSERT_TRUE(se->Clip());
  EXPECT_EQ(se->Clip()->Name(), "Pop");
  // The object is removed during the step, so the block pointer must not be used from here on; the
  // Ref reads as empty instead.
  Tick();
  EXPECT_FALSE(object);
}

TEST_F(Blocks, WithTheJumpTheBlockShrinksOverTheDurationThenSoundsAndGoes) {
  general->ItemJumpDuration = 0.5f;
  engine::Ref<engine::GameObject> object(&block->GetGameObject());
  block->PickUpBlock(nullptr, 1.0f);
  EXPECT_TRUE(block->IsPickedUp());
  // Half the duration has passed. Only a scale strictly between 0 and 1 is required, so the shape
  // of the shrinking curve stays free.
  RunSeconds(0.25);
  ASSERT_TRUE(object);
  const float half = object->GetTransform().LocalScale().x;
  EXPECT_GT(half, 0.0f);
  EXPECT_LT(half, 1.0f);
  EXPECT_FALSE(se->IsPlaying());
  // This brings the total to 0.55 s, just past the 0.5 s duration, while the half-second clip
  // started at the end is still playing.
  RunSeconds(0.3);
  EXPECT_FALSE(object);
  EXPECT_TRUE(se->IsPlaying());
}

}  // namespace

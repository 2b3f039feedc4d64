// IMA ADPCM: the decoder against the format's own arithmetic, encode/decode round trips through a
// whole WAV file, cut last blocks, stereo blocks, and refusal of broken files with the fault named.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ImaAdpcm.h"

namespace {

namespace adpcm = engine::ima_adpcm;
using Bytes = std::vector<uint8_t>;

std::vector<int16_t> Tone(size_t count, double frequency, int rate, double gain) {
  std::vector<int16_t> s(count);
  for (size_t i = 0; i < count; ++i)
    s[i] = static_cast<int16_t>(std::lround(gain * 32767.0 * std::sin(2.0 * M_PI * frequency * i / rate)));
  return s;
}

TEST(ImaAdpcmTest, DecodesNibblesAsTheFormatDefinesThem) {
  // Header: first sample 0, step index 0. Nibble 7 at step 7 adds 7/8 + 7 + 7/2 + 7/4 (integer
  // shifts: 0 + 7 + 3 + 1 = 11) and moves the index by 8 (step 16); nibble 0 adds 16 >> 3 = 2 and
  // moves it back by 1 (step 14); nibble 8 takes 14 >> 3 = 1 away (step 13); nibble 0 adds 13 >> 3 = 1.
  const Bytes block = {0, 0, 0, 0, 0x07, 0x08};
  auto decoded = adpcm::Decode(block, 1, adpcm::kBlockBytes, 5);
  ASSERT_TRUE(decoded.Ok()) << decoded.ErrorMessage();
  EXPECT_EQ(*decoded, (std::vector<int16_t>{0, 11, 13, 12, 13}));
}

TEST(ImaAdpcmTest, SamplesPerBlock) {
  EXPECT_EQ(adpcm::SamplesPerBlock(256, 1), 505);
  EXPECT_EQ(adpcm::SamplesPerBlock(512, 2), 505);
  EXPECT_EQ(adpcm::SamplesPerBlock(4, 1), 1);
  EXPECT_EQ(adpcm::SamplesPerBlock(6, 1), 0);  // not whole groups of four bytes
  EXPECT_EQ(adpcm::SamplesPerBlock(3, 1), 0);
  EXPECT_EQ(adpcm::SamplesPerBlock(256, 3), 0);
}

TEST(ImaAdpcmTest, WavRoundTripKeepsTheSoundClose) {
  struct Case {
    const char* what;
    std::vector<int16_t> samples;
    int blockBytes;
    int maxError;  // largest difference from the input, in 16-bit steps
  };
  std::vector<int16_t> silence(700, 0);
  const Case cases[] = {
      {"quiet low tone, several blocks, last one cut", Tone(2000, 220.0, 11025, 0.2), 256, 240},
      {"loud bright tone", Tone(1500, 1760.0, 22050, 0.9), 256, 4000},
      {"silence", silence, 256, 0},
      {"one sample", {1234}, 256, 0},
      {"exactly one block", Tone(505, 440.0, 8000, 0.5), 256, 1500},
      {"small blocks", Tone(300, 440.0, 8000, 0.5), 36, 1500},
  };
  for (const auto& c : cases) {
    const Bytes wav = adpcm::EncodeMonoWav(c.samples, 11025, c.blockBytes);
    auto clip = engine::AudioClip::ParseWav(wav, "SE/Tone.wav");
    ASSERT_TRUE(clip.Ok()) << c.what << ": " << clip.ErrorMessage();
    EXPECT_EQ((*clip)->SampleRate(), 11025) << c.what;
    EXPECT_EQ((*clip)->Channels(), 1) << c.what;
    const std::vector<int16_t>& got = (*clip)->Samples();
    ASSERT_EQ(got.size(), c.samples.size()) << c.what;
    EXPECT_EQ(got[0], c.samples[0]) << c.what;  // a block's first sample is stored whole
    // Compared once the step has grown to the signal (16 samples).
    int worst = 0;
    double error = 0.0, signal = 0.0;
    for (size_t i = 16; i < got.size(); ++i) {
      const int d = std::abs(got[i] - c.samples[i]);
      worst = std::max(worst, d);
      error += static_cast<double>(d) * d;
      signal += static_cast<double>(c.samples[i]) * c.samples[i];
    }
    EXPECT_LE(worst, c.maxError) << c.what;
    if (signal > 0.0) {
      EXPECT_GT(10.0 * std::log10(signal / std::max(error, 1.0)), 25.0) << c.what << ": SNR in dB";
    }
    // A quarter of 16-bit PCM, plus a four-byte header per block and the file's chunks.
    EXPECT_LT(wav.size(), c.samples.size() / 2 + 4 * (c.samples.size() / 8 + 1) + 80) << c.what;
  }
}

TEST(ImaAdpcmTest, DecodesStereoBlocks) {
  // Left starts at 100, right at -100, both at step index 0; then one group of four bytes each:
  // left all nibble 0 (nothing added at step 7, the index stays 0), right all nibble 4.
  Bytes block = {100, 0, 0, 0, 0x9c, 0xff, 0, 0};
  for (int i = 0; i < 4; ++i) block.push_back(0x00);
  for (int i = 0; i < 4; ++i) block.push_back(0x44);
  auto decoded = adpcm::Decode(block, 2, 16, 9);
  ASSERT_TRUE(decoded.Ok()) << decoded.ErrorMessage();
  ASSERT_EQ(decoded->size(), 18u);
  for (size_t frame = 0; frame < 9; ++frame) EXPECT_EQ((*decoded)[2 * frame], 100) << frame;  // 7 >> 3 = 0
  EXPECT_EQ((*decoded)[1], -100);
  EXPECT_EQ((*decoded)[3], -93);  // nibble 4 at step 7: 0 + 7, index 0 -> 2
  EXPECT_EQ((*decoded)[5], -83);  // at step 9: 1 + 9, index 2 -> 4
}

TEST(ImaAdpcmTest, BrokenFilesAreRefusedWithAReason) {
  const std::vector<int16_t> tone = Tone(1200, 330.0, 8000, 0.5);
  const Bytes good = adpcm::EncodeMonoWav(tone, 8000);
  // Offsets in the file EncodeMonoWav writes: "fmt " body at 20, "fact" at 40 (its body at 48),
  // "data" body at 60.
  struct Case {
    const char* what;
    size_t at;
    std::vector<uint8_t> bytes;  // written at `at`
    size_t cutTo;                // 0: whole file
    const char* mustMention;
  };
  const Case cases[] = {
      {"3 bits a sample", 20 + 14, {3, 0}, 0, "IMA ADPCM with 3 bits"},
      {"samples per block not the block's", 20 + 18, {0xf0, 0x01}, 0, "samples (expected 505)"},
      {"block too small for a header", 20 + 12, {2, 0}, 0, "IMA ADPCM block of 2 bytes"},
      {"more samples than the data holds", 48, {0x00, 0x10, 0, 0}, 0, "truncated"},
      {"a count no data could hold (refused before making room)", 48, {0xff, 0xff, 0xff, 0xff}, 0, "truncated"},
      {"step index out of range", 60 + 2, {89}, 0, "step index 89"},
      {"file cut inside the data", 0, {}, 200, "truncated"},
      {"no fact chunk", 40, {'L', 'I', 'S', 'T'}, 0, "\"fact\""},
  };
  for (const auto& c : cases) {
    Bytes wav = good;
    for (size_t i = 0; i < c.bytes.size(); ++i) wav[c.at + i] = c.bytes[i];
    if (c.cutTo) wav.resize(c.cutTo);
    auto clip = engine::AudioClip::ParseWav(wav, "SE/Broken.wav");
    ASSERT_FALSE(clip.Ok()) << c.what;
    EXPECT_NE(clip.ErrorMessage().find("SE/Broken.wav"), std::string::npos) << clip.ErrorMessage();
    EXPECT_NE(clip.ErrorMessage().find(c.mustMention), std::string::npos) << c.what << " -> " << clip.ErrorMessage();
  }
}

}  // namespace

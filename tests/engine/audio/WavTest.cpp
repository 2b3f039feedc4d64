// WAV decoding: PCM 8/16-bit mono/stereo, chunk walking, and refusal of bad files with the file
// named and the fault described.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "tests/support/TempDir.h"

namespace {

using Bytes = std::vector<uint8_t>;

// WAV files are assembled in memory field by field, so a test can spoil one value and leave the
// rest consistent. A WavShape describes the file, MakeWav turns it into bytes through the
// little-endian Put helpers, and the bytes go either straight to ParseWav or through a temporary
// directory to LoadWavFile. The file tests also check that decoded clips are shared until the file
// changes. The last test reads a real asset instead of a built one.
void Put32(Bytes& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(Bytes& b, uint16_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
// Copies exactly four characters and no terminator, so shorter ids need their padding written out,
// as in "fmt ".
void PutId(Bytes& b, const char* id) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(id[i]));
}

// The defaults describe a valid 16-bit mono PCM file at 8000 Hz with no samples; a test changes
// just the fields it is about.
struct WavShape {
  uint16_t format = 1;
  uint16_t channels = 1;
  uint32_t rate = 8000;
  uint16_t bits = 16;
  // Added to the computed block align: 1 on 16-bit mono writes 3 instead of 2.
  int blockAlignDelta = 0;
  Bytes data;
  bool withFmt = true;
  bool withData = true;
  // Both the declared size and the real length of the chunk body; MakeWav pads with zeros above 16
  // and cuts the end off below it.
  uint32_t fmtSize = 16;
  int dataSizeDelta = 0;   // declared minus actual
  Bytes chunkBeforeData;   // a whole extra chunk (id + size + body)
};

// The body is built first because the RIFF size in front of it counts everything after that field,
// "WAVE" included.
Bytes MakeWav(const WavShape& s) {
  Bytes body;
  PutId(body, "WAVE");
  if (s.withFmt) {
    PutId(body, "fmt ");
    Put32(body, s.fmtSize);
    Put16(body, s.format);
    Put16(body, s.channels);
    Put32(body, s.rate);
    Put32(body, s.rate * s.channels * s.bits / 8);
    // Computed from the shape, so a case with 24 bits or 6 channels still has a matching block
    // align (3 and 12) and fails for the fault it names.
    Put16(body, static_cast<uint16_t>(s.channels * s.bits / 8 + s.blockAlignDelta));
    Put16(body, s.bits);
    for (uint32_t i = 16; i < s.fmtSize; ++i) body.push_back(0);
    // A size of 12 drops the last four bytes, block align and bits, so the next chunk still starts
    // where the declared size says.
    if (s.fmtSize < 16) body.resize(body.size() - (16 - s.fmtSize));
  }
  body.insert(body.end(), s.chunkBeforeData.begin(), s.chunkBeforeData.end());
  if (s.withData) {
    PutId(body, "data");
    // Added as int so that a negative delta would work too; 4 data bytes with a delta of 1000
    // declare 1004.
    Put32(body, static_cast<uint32_t>(static_cast<int>(s.data.size()) + s.dataSizeDelta));
    body.insert(body.end(), s.data.begin(), s.data.end());
  }
  Bytes out;
  PutId(out, "RIFF");
  Put32(out, static_cast<uint32_t>(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

// The cast keeps the bit pattern: -32768 becomes 0x8000 and is stored as 00 80.
Bytes Samples16(std::initializer_list<int16_t> values) {
  Bytes b;
  for (int16_t v : values) Put16(b, static_cast<uint16_t>(v));
  return b;
}

TEST(WavTest, DecodesPcmVariants) {
  struct Case {
    const char* what;
    WavShape shape;
    int channels;
    std::vector<int16_t> samples;
  };
  WavShape mono16;
  mono16.data = Samples16({0, 1000, -32768, 32767});
  WavShape stereo8;
  stereo8.channels = 2;
  stereo8.bits = 8;
  // 8-bit WAV samples are unsigned with 128 as the middle, widened as (value - 128) * 256: 128
  // gives 0, 0 gives -32768, 255 gives 32512 and 129 gives 256.
  stereo8.data = {128, 0, 255, 129};
  WavShape oddChunk = mono16;  // a LIST chunk of odd length, padded to even, before the data
  oddChunk.chunkBeforeData = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
  WavShape extensible = mono16;
  extensible.format = 0xFFFE;
  extensible.fmtSize = 40;
  WavShape partialFrame = mono16;
  // Nine bytes of data now, four whole samples and one stray byte.
  partialFrame.data.push_back(7);  // a last, incomplete sample is dropped
  partialFrame.chunkBeforeData = {};
  const Case cases[] = {
      {"16-bit mono", mono16, 1, {0, 1000, -32768, 32767}},
      {"8-bit stereo", stereo8, 2, {0, -32768, 32512, 256}},
      {"odd chunk before data", oddChunk, 1, {0, 1000, -32768, 32767}},
      {"partial last frame", partialFrame, 1, {0, 1000, -32768, 32767}},
  };
  for (const auto& c : cases) {
    const Bytes bytes = MakeWav(c.shape);
    auto clip = engine::AudioClip::ParseWav(bytes, "SE/PickUp.wav");
    ASSERT_TRUE(clip.Ok()) << c.what << ": " << clip.ErrorMessage();
    EXPECT_EQ((*clip)->Name(), "PickUp") << c.what;
    EXPECT_EQ((*clip)->Channels(), c.channels) << c.what;
    EXPECT_EQ((*clip)->SampleRate(), 8000) << c.what;
    EXPECT_EQ((*clip)->Samples(), c.samples) << c.what;
  }
  // Extensible PCM: its sub-format's first two bytes say PCM (1).
  Bytes ext = MakeWav(extensible);
  // 12 bytes of RIFF header, 8 of chunk header and 24 into the "fmt " body make 44. MakeWav left
  // zeros there, so setting the low byte is enough to write 1.
  const size_t subFormatAt = 12 + 8 + 24;
  ext[subFormatAt] = 1;
  auto clip = engine::AudioClip::ParseWav(ext, "x.wav");
  ASSERT_TRUE(clip.Ok()) << clip.ErrorMessage();
  EXPECT_EQ((*clip)->FrameCount(), 4u);
}

TEST(WavTest, LengthFromFramesAndRate) {
  WavShape s;
  s.channels = 2;
  s.rate = 1000;
  // Two bytes a sample times two channels times 250 frames; at 1000 frames a second that lasts
  // 0.25 s, while counting samples instead of frames would give 0.5.
  s.data = Bytes(2 * 2 * 250, 0);  // 250 stereo frames
  auto clip = engine::AudioClip::ParseWav(MakeWav(s), "a.wav");
  ASSERT_TRUE(clip.Ok());
  EXPECT_DOUBLE_EQ((*clip)->Length(), 0.25);
}

TEST(WavTest, BadFilesAreRefusedWithAReason) {
  struct Case {
    const char* what;
    Bytes bytes;
    const char* mustMention;
  };
  WavShape base;
  base.data = Samples16({1, 2});
  // Each change works on a fresh copy of `base`, so no fault carries over into the next case.
  auto with = [&](auto change) {
    WavShape s = base;
    change(s);
    return MakeWav(s);
  };
  Bytes notRiff = MakeWav(base);
  // Four bytes only, which leaves out the literal's terminator and keeps the size field behind the
  // id intact.
  std::memcpy(notRiff.data(), "RIFX", 4);
  Bytes notWave = MakeWav(base);
  std::memcpy(notWave.data() + 8, "AVI ", 4);
  const Case cases[] = {
      {"empty", {}, "not a WAV file"},
      {"text", {'h', 'e', 'l', 'l', 'o'}, "not a WAV file"},
      {"RIFX", notRiff, "not a WAV file"},
      {"not WAVE", notWave, "not a WAV file"},
      {"no fmt", with([](WavShape& s) { s.withFmt = false; }), "no \"fmt \" chunk"},
      {"no data", with([](WavShape& s) { s.withData = false; }), "no \"data\" chunk"},
      {"float samples", with([](WavShape& s) { s.format = 3; }), "format 3 is neither PCM"},
      {"24-bit", with([](WavShape& s) { s.bits = 24; }), "24 bits per sample"},
      {"6 channels", with([](WavShape& s) { s.channels = 6; }), "6 channels"},
      {"zero rate", with([](WavShape& s) { s.rate = 0; }), "sample rate 0"},
      {"bad block align", with([](WavShape& s) { s.blockAlignDelta = 1; }), "block align"},
      {"short fmt", with([](WavShape& s) { s.fmtSize = 12; }), "too short"},
      {"truncated data", with([](WavShape& s) { s.dataSizeDelta = 1000; }), "truncated"},
  };
  for (const auto& c : cases) {
    auto clip = engine::AudioClip::ParseWav(c.bytes, "SE/Broken.wav");
    ASSERT_FALSE(clip.Ok()) << c.what;
    EXPECT_NE(clip.ErrorMessage().find("SE/Broken.wav"), std::string::npos) << clip.ErrorMessage();
    EXPECT_NE(clip.ErrorMessage().find(c.mustMention), std::string::npos) << c.what << " -> " << clip.ErrorMessage();
  }
}

TEST(WavTest, LoadsRealFilesAndNamesMissingOnes) {
  testing_support::TempDir dir;
  WavShape s;
  s.data = Samples16({5, -5, 5});
  const Bytes bytes = MakeWav(s);
  const std::string path = dir.Write("SE/Blip.wav", std::string(bytes.begin(), bytes.end())).string();
  auto clip = engine::AudioClip::LoadWavFile(path);
  ASSERT_TRUE(clip.Ok()) << clip.ErrorMessage();
  EXPECT_EQ((*clip)->Name(), "Blip");
  EXPECT_EQ((*clip)->Samples(), (std::vector<int16_t>{5, -5, 5}));

  const std::string missing = dir.Str() + "/SE/Nothing.wav";
  auto none = engine::AudioClip::LoadWavFile(missing);
  ASSERT_FALSE(none.Ok());
  // The whole path has to be in the message, not just the clip's name, so that a wrong directory
  // can be seen.
  EXPECT_NE(none.ErrorMessage().find(missing), std::string::npos);
}

// Loads of an unchanged file share one decoded clip (a clip has no setters); a rewritten file,
// even one of the same length, is decoded again and the earlier holder keeps its clip.
TEST(WavTest, UnchangedFileIsDecodedOnceAndAnEditAgain) {
  testing_support::TempDir dir;
  auto write = [&](std::initializer_list<int16_t> samples) {
    WavShape s;
    s.data = Samples16(samples);
    const Bytes bytes = MakeWav(s);
    return dir.Write("SE/Blip.wav", std::string(bytes.begin(), bytes.end())).string();
  };
  const std::string path = write({1, 2, 3});
  auto first = engine::AudioClip::LoadWavFile(path);
  auto second = engine::AudioClip::LoadWavFile(path);
  ASSERT_TRUE(first.Ok() && second.Ok());
  // Compares the pointers and not the samples: two separate decodes of the same file would fail
  // here.
  EXPECT_EQ(*first, *second);

  // Same path and same length, so a check of the file size alone would miss this edit.
  write({1, 2, 4});
  auto edited = engine::AudioClip::LoadWavFile(path);
  ASSERT_TRUE(edited.Ok()) << edited.ErrorMessage();
  EXPECT_NE(*edited, *first);
  EXPECT_EQ((*edited)->Samples(), (std::vector<int16_t>{1, 2, 4}));
  EXPECT_EQ((*first)->Samples(), (std::vector<int16_t>{1, 2, 3}));

  // Just the four-byte id is left of the file; falling back to the clip decoded earlier would hide
  // the damage.
  dir.Write("SE/Blip.wav", "RIFF");
  EXPECT_FALSE(engine::AudioClip::LoadWavFile(path).Ok()) << "a broken edit is refused, not served from before";
}

}  // namespace

namespace {

TEST(WavTest, ShippedPickUpSoundDecodes) {
  const char* env = std::getenv("SNOWROLL_ASSETS");
  // An unset or empty variable falls back to the root compiled in; testing `env` first keeps a
  // null pointer from being read.
  const std::string root = env && *env ? env : SNOWROLL_ASSET_ROOT;
  auto clip = engine::AudioClip::LoadWavFile(root + "/SE/PickUp.wav");
  ASSERT_TRUE(clip.Ok()) << clip.ErrorMessage();
  EXPECT_EQ((*clip)->Name(), "PickUp");
  EXPECT_GT((*clip)->Length(), 0.0);
  EXPECT_LT((*clip)->Length(), 5.0);
}

}  // namespace

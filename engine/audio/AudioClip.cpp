// WAV decoding: RIFF chunks are walked in any order; "fmt " and "data" are required, "fact" is read
// for IMA ADPCM, others skipped.
#include "engine/audio/AudioClip.h"

#include <cstring>
#include <optional>

#include "engine/audio/ImaAdpcm.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileCache.h"

namespace engine {
namespace {

// Assembles a little-endian value byte by byte, so neither the host's byte order nor the pointer's
// alignment matters: bytes 44 AC 00 00 give 0xAC44, which is 44100. The caller must have checked
// that four bytes are there.
uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// The folder is cut before the dot is searched, so a dot in a folder name cannot shorten the
// result: "v1.2/hit" gives "hit". Only the last extension goes ("a.b.wav" gives "a.b"), and a
// leading dot is kept, so ".wav" stays whole.
std::string StemOf(std::string_view fileName) {
  std::string s(fileName);
  const size_t slash = s.find_last_of("/\\");
  if (slash != std::string::npos) s = s.substr(slash + 1);
  const size_t dot = s.find_last_of('.');
  if (dot != std::string::npos && dot > 0) s = s.substr(0, dot);
  return s;
}

}  // namespace

// Leaves _file empty; ParseWav fills it in afterwards. A clip built directly in code therefore has
// an empty File(), and AudioSystem::Play counts it by name instead.
AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<int16_t> samples)
    : _name(std::move(name)), _channels(channels), _sampleRate(sampleRate), _samples(std::move(samples)) {}

Result<std::shared_ptr<AudioClip>> AudioClip::ParseWav(std::span<const uint8_t> bytes, std::string_view fileName) {
  const std::string file(fileName);
  auto fail = [&](const std::string& what) { return MakeError(file + ": " + what); };
  if (bytes.size() > kMaxFileBytes) return fail("WAV file larger than 64 MiB");
  // The size test comes first because the two compares read up to byte 12.
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return fail("not a WAV file (expected a RIFF/WAVE header)");

  // Views into the caller's bytes, not copies. Unset means the chunk was not seen, which differs
  // from a chunk that is present but empty.
  std::optional<std::span<const uint8_t>> fmt, data, fact;
  size_t at = 12;
  // Fewer than 8 bytes left cannot hold a chunk header, so such a tail is ignored.
  while (at + 8 <= bytes.size()) {
    const uint8_t* head = bytes.data() + at;
    const uint32_t size = U32(head + 4);
    const size_t bodyAt = at + 8;
    const std::string id(reinterpret_cast<const char*>(head), 4);
    // Compared with what remains rather than added to the offset, so a huge declared size cannot
    // wrap. The loop condition keeps bodyAt within the file, so the subtraction cannot go below
    // zero.
    if (size > bytes.size() - bodyAt)
      return fail("chunk \"" + id + "\" declares " + std::to_string(size) + " bytes but only " +
                  std::to_string(bytes.size() - bodyAt) + " remain (truncated file)");
    const std::span<const uint8_t> body = bytes.subspan(bodyAt, size);
    // The first chunk of each kind counts; later duplicates are skipped.
    if (id == "fmt " && !fmt) fmt = body;
    if (id == "data" && !data) data = body;
    if (id == "fact" && !fact) fact = body;
    at = bodyAt + size + (size & 1u);  // chunks are padded to an even length
  }
  if (!fmt) return fail("no \"fmt \" chunk");
  if (!data) return fail("no \"data\" chunk");
  // 16 bytes cover the fixed fields read below, the last being the bit depth at offset 14.
  if (fmt->size() < 16) return fail("\"fmt \" chunk too short (" + std::to_string(fmt->size()) + " bytes, expected 16)");

  const uint8_t* f = fmt->data();
  uint16_t format = U16(f);
  const int channels = U16(f + 2);
  const uint32_t rate = U32(f + 4);
  const int blockAlign = U16(f + 12);
  const int bits = U16(f + 14);
  if (format == 0xFFFE) {  // extensible: the real format is the first two bytes of the sub-format
    if (fmt->size() < 26) return fail("extensible \"fmt \" chunk too short");
    format = U16(f + 24);
  }
  if (format != 1 && format != ima_adpcm::kFormatTag)
    return fail("format " + std::to_string(format) + " is neither PCM (1) nor IMA ADPCM (17)");
  if (channels != 1 && channels != 2)
    return fail(std::to_string(channels) + " channels (expected 1 or 2)");
  // The upper bound also keeps the later cast of the rate to int lossless.
  if (rate < 1000 || rate > 384000) return fail("sample rate " + std::to_string(rate) + " Hz (expected 1000..384000)");
  if (format == ima_adpcm::kFormatTag) {
    if (bits != 4) return fail("IMA ADPCM with " + std::to_string(bits) + " bits per sample (expected 4)");
    if (fmt->size() < 20) return fail("IMA ADPCM \"fmt \" chunk too short (expected 20 bytes)");
    const int perBlock = U16(f + 18);
    // Zero is refused on its own, so a zero result from SamplesPerBlock cannot count as a match.
    if (perBlock == 0 || perBlock != ima_adpcm::SamplesPerBlock(blockAlign, channels))
      return fail("IMA ADPCM block of " + std::to_string(blockAlign) + " bytes with " + std::to_string(perBlock) +
                  " samples (expected " + std::to_string(ima_adpcm::SamplesPerBlock(blockAlign, channels)) + ")");
    if (!fact || fact->size() < 4) return fail("IMA ADPCM without a \"fact\" chunk (the sample count)");
    Result<std::vector<int16_t>> samples = ima_adpcm::Decode(*data, channels, blockAlign, U32(fact->data()));
    if (!samples) return fail(samples.ErrorMessage());
    auto clip = std::make_shared<AudioClip>(StemOf(fileName), channels, static_cast<int>(rate), std::move(*samples));
    clip->_file = file;
    return clip;
  }
  if (bits != 8 && bits != 16) return fail(std::to_string(bits) + " bits per sample (expected 8 or 16)");
  // 16-bit stereo must give 2 * 16 / 8 = 4. Passing this check also proves blockAlign is not zero,
  // which the division below relies on.
  if (blockAlign != channels * bits / 8)
    return fail("block align " + std::to_string(blockAlign) + " (expected " + std::to_string(channels * bits / 8) + ")");

  // With 4-byte frames, 10 bytes of data give 2 frames and so 4 interleaved stereo samples.
  const size_t frames = data->size() / static_cast<size_t>(blockAlign);  // a partial last frame is dropped
  std::vector<int16_t> samples(frames * static_cast<size_t>(channels));
  const uint8_t* d = data->data();
  if (bits == 16) {
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(U16(d + 2 * i));
  } else {
    // 8-bit samples are unsigned around 128, so they are centred and then scaled to 16 bits: 0
    // becomes -32768, 128 becomes 0 and 255 becomes 32512.
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>((static_cast<int>(d[i]) - 128) * 256);
  }
  auto clip = std::make_shared<AudioClip>(StemOf(fileName), channels, static_cast<int>(rate), std::move(samples));
  clip->_file = file;
  return clip;
}

// A clip has no setters, so every engine that loads the same unchanged file shares one decoded clip.
Result<std::shared_ptr<AudioClip>> AudioClip::LoadWavFile(const std::string& path) {
  return FileCache<std::shared_ptr<AudioClip>>::Get(
      path, static_cast<int64_t>(kMaxFileBytes), [&](const std::string& bytes) {
        // The clip owns its decoded samples, so it does not depend on the byte string after this
        // returns. The path becomes File() and its stem becomes Name().
        return ParseWav(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), path);
      });
}

}  // namespace engine

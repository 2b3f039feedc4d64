// IMA ADPCM decoding and encoding (see the header for the block layout).
#include "engine/audio/ImaAdpcm.h"

#include <algorithm>
#include <string>

namespace engine::ima_adpcm {
namespace {

constexpr int kIndexStep[16] = {-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8};
constexpr int16_t kStep[89] = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,    28,
    31,    34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,   118,
    130,   143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,   494,
    544,   598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,
    2272,  2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,
    9493,  10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
constexpr int kMaxIndex = 88;

// One channel's running state: the last sample and the step index.
struct Channel {
  int sample = 0;
  int index = 0;

  // Applies one nibble and returns the new sample (the decoder and the encoder both step here,
  // so the encoder always predicts exactly what the decoder will hear).
  int16_t Step(int nibble) {
    const int step = kStep[index];
    int diff = step >> 3;
    if (nibble & 4) diff += step;
    if (nibble & 2) diff += step >> 1;
    if (nibble & 1) diff += step >> 2;
    sample = std::clamp(nibble & 8 ? sample - diff : sample + diff, -32768, 32767);
    index = std::clamp(index + kIndexStep[nibble], 0, kMaxIndex);
    return static_cast<int16_t>(sample);
  }

  // The nibble whose step comes nearest `target`.
  int Choose(int target) const {
    int diff = target - sample;
    int nibble = 0;
    if (diff < 0) {
      nibble = 8;
      diff = -diff;
    }
    int step = kStep[index];
    for (int bit = 4; bit > 0; bit >>= 1) {
      if (diff >= step) {
        nibble |= bit;
        diff -= step;
      }
      step >>= 1;
    }
    return nibble;
  }
};

void PutU16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xff));
  out.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
}
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  PutU16(out, v & 0xffff);
  PutU16(out, v >> 16);
}
void PutId(std::vector<uint8_t>& out, const char* id) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(id[i]));
}

}  // namespace

int SamplesPerBlock(int blockBytes, int channels) {
  if (channels < 1 || channels > 2) return 0;
  const int body = blockBytes - 4 * channels;  // after the headers: groups of 4 bytes per channel
  if (body < 0 || body % (4 * channels) != 0) return 0;
  return body / channels * 2 + 1;
}

Result<std::vector<int16_t>> Decode(std::span<const uint8_t> data, int channels, int blockBytes, size_t frames) {
  const int perBlock = SamplesPerBlock(blockBytes, channels);
  if (perBlock == 0)
    return MakeError("IMA ADPCM block of " + std::to_string(blockBytes) + " bytes does not fit " +
                     std::to_string(channels) + " channel(s)");
  // The count is the file's word: check it against what the data can hold before making room for
  // it, so a broken header cannot ask for gigabytes.
  const size_t blocks = data.size() / static_cast<size_t>(blockBytes) + 1;
  if (frames > blocks * static_cast<size_t>(perBlock))
    return MakeError("IMA ADPCM data truncated: " + std::to_string(frames) + " samples counted, " +
                     std::to_string(data.size()) + " bytes of data hold fewer");
  std::vector<int16_t> out(frames * static_cast<size_t>(channels));
  size_t done = 0;  // frames decoded
  for (size_t at = 0; done < frames && at < data.size(); at += static_cast<size_t>(blockBytes)) {
    const std::span<const uint8_t> block = data.subspan(at, std::min<size_t>(blockBytes, data.size() - at));
    if (block.size() < static_cast<size_t>(4 * channels)) break;  // no whole header: no samples
    Channel state[2];
    for (int c = 0; c < channels; ++c) {
      const uint8_t* h = block.data() + 4 * c;
      state[c].sample = static_cast<int16_t>(h[0] | (h[1] << 8));
      state[c].index = h[2];
      if (state[c].index > kMaxIndex)
        return MakeError("IMA ADPCM block " + std::to_string(at / static_cast<size_t>(blockBytes)) +
                         ": step index " + std::to_string(state[c].index) + " (expected 0..88)");
      out[done * static_cast<size_t>(channels) + static_cast<size_t>(c)] = static_cast<int16_t>(state[c].sample);
    }
    const size_t blockStart = done;
    ++done;
    // Groups of four bytes (eight samples) per channel, channels taking turns.
    const size_t body = block.size() - static_cast<size_t>(4 * channels);
    const size_t groups = body / static_cast<size_t>(4 * channels);
    for (size_t g = 0; g < groups; ++g)
      for (int c = 0; c < channels; ++c) {
        const uint8_t* bytes = block.data() + 4 * channels + (g * static_cast<size_t>(channels) + c) * 4;
        for (int i = 0; i < 8; ++i) {
          const size_t frame = blockStart + 1 + g * 8 + static_cast<size_t>(i);
          const int16_t s = state[c].Step((bytes[i / 2] >> (i % 2 == 0 ? 0 : 4)) & 0xf);
          if (frame < frames) out[frame * static_cast<size_t>(channels) + static_cast<size_t>(c)] = s;
        }
      }
    if (channels == 1) {  // a cut mono block may end inside a group
      const size_t tail = body % 4;
      const uint8_t* bytes = block.data() + 4 + groups * 4;
      for (size_t i = 0; i < tail * 2; ++i) {
        const size_t frame = blockStart + 1 + groups * 8 + i;
        const int16_t s = state[0].Step((bytes[i / 2] >> (i % 2 == 0 ? 0 : 4)) & 0xf);
        if (frame < frames) out[frame] = s;
      }
      done = blockStart + 1 + groups * 8 + tail * 2;
    } else {
      done = blockStart + 1 + groups * 8;
    }
  }
  if (done < frames)
    return MakeError("IMA ADPCM data holds " + std::to_string(done) + " samples per channel, expected " +
                     std::to_string(frames) + " (truncated data)");
  return out;
}

std::vector<uint8_t> EncodeMono(std::span<const int16_t> samples, int blockBytes) {
  const int perBlock = SamplesPerBlock(blockBytes, 1);
  std::vector<uint8_t> out;
  Channel state;  // the step index carries over from block to block
  for (size_t at = 0; at < samples.size() && perBlock > 0; at += static_cast<size_t>(perBlock)) {
    state.sample = samples[at];
    PutU16(out, static_cast<uint16_t>(samples[at]));
    out.push_back(static_cast<uint8_t>(state.index));
    out.push_back(0);
    const size_t end = std::min(samples.size(), at + static_cast<size_t>(perBlock));
    for (size_t i = at + 1; i < end; i += 2) {
      const int low = state.Choose(samples[i]);
      state.Step(low);
      int high = 0;
      if (i + 1 < end) {
        high = state.Choose(samples[i + 1]);
        state.Step(high);
      }
      out.push_back(static_cast<uint8_t>(low | (high << 4)));
    }
  }
  return out;
}

std::vector<uint8_t> EncodeMonoWav(std::span<const int16_t> samples, int sampleRate, int blockBytes) {
  const std::vector<uint8_t> data = EncodeMono(samples, blockBytes);
  const int perBlock = SamplesPerBlock(blockBytes, 1);
  std::vector<uint8_t> out;
  PutId(out, "RIFF");
  PutU32(out, static_cast<uint32_t>(4 + (8 + 20) + (8 + 4) + 8 + data.size() + (data.size() & 1u)));
  PutId(out, "WAVE");
  PutId(out, "fmt ");
  PutU32(out, 20);
  PutU16(out, kFormatTag);
  PutU16(out, 1);  // mono
  PutU32(out, static_cast<uint32_t>(sampleRate));
  PutU32(out, static_cast<uint32_t>(static_cast<int64_t>(sampleRate) * blockBytes / perBlock));  // bytes per second
  PutU16(out, static_cast<uint32_t>(blockBytes));
  PutU16(out, 4);  // bits per sample
  PutU16(out, 2);  // extra format bytes
  PutU16(out, static_cast<uint32_t>(perBlock));
  PutId(out, "fact");
  PutU32(out, 4);
  PutU32(out, static_cast<uint32_t>(samples.size()));
  PutId(out, "data");
  PutU32(out, static_cast<uint32_t>(data.size()));
  out.insert(out.end(), data.begin(), data.end());
  if (data.size() & 1u) out.push_back(0);  // chunks are padded to an even length
  return out;
}

}  // namespace engine::ima_adpcm

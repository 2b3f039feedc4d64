// IMA ADPCM, the WAV format 0x11: four bits a sample, a quarter of 16-bit PCM, which keeps the
// game's sounds small in the browser download. Samples come in blocks of `blockBytes` bytes: per
// channel a four-byte header (the block's first sample, 16-bit, and the step index), then the other
// samples as nibbles, low nibble first (stereo: four bytes of one channel, then four of the other).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Result.h"

namespace engine::ima_adpcm {

constexpr uint16_t kFormatTag = 0x11;
// Block size of the game's own files (505 samples a block in mono).
constexpr int kBlockBytes = 256;

// Samples per channel in a whole block; 0 when `blockBytes` cannot hold a block for `channels`.
int SamplesPerBlock(int blockBytes, int channels);

// Decodes `frames` frames (a sample per channel each) from `data`; the last block may be cut
// short. An error says what is wrong (a bad step index, fewer samples than `frames`).
Result<std::vector<int16_t>> Decode(std::span<const uint8_t> data, int channels, int blockBytes, size_t frames);

// Encodes mono samples in blocks of `blockBytes` bytes; the last block is cut after the last sample.
std::vector<uint8_t> EncodeMono(std::span<const int16_t> samples, int blockBytes = kBlockBytes);

// A whole mono WAV file ("fmt " with the samples per block, "fact" with the sample count, "data").
std::vector<uint8_t> EncodeMonoWav(std::span<const int16_t> samples, int sampleRate, int blockBytes = kBlockBytes);

}  // namespace engine::ima_adpcm

// AudioClip: decoded sound samples held in memory: 16-bit signed PCM, one or two channels
// interleaved, at the file's sample rate. Loaded from WAV files (PCM, 8 or 16 bits, or IMA ADPCM; mono or
// stereo); anything else is refused with an error naming the file and what is wrong with it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

class AudioClip {
 public:
  static constexpr size_t kMaxFileBytes = 64u * 1024u * 1024u;

  AudioClip(std::string name, int channels, int sampleRate, std::vector<int16_t> samples);

  // The file name without folder and extension ("SE/PickUp.wav" -> "PickUp").
  const std::string& Name() const { return _name; }
  // The file it was decoded from, as given to ParseWav / LoadWavFile.
  const std::string& File() const { return _file; }
  int Channels() const { return _channels; }
  int SampleRate() const { return _sampleRate; }
  size_t FrameCount() const { return _channels > 0 ? _samples.size() / static_cast<size_t>(_channels) : 0; }
  // Length in seconds.
  double Length() const { return _sampleRate > 0 ? static_cast<double>(FrameCount()) / _sampleRate : 0.0; }
  const std::vector<int16_t>& Samples() const { return _samples; }

  // Decodes a WAV file's bytes; `fileName` names it in errors and gives the clip its name.
  static Result<std::shared_ptr<AudioClip>> ParseWav(std::span<const uint8_t> bytes, std::string_view fileName);
  static Result<std::shared_ptr<AudioClip>> LoadWavFile(const std::string& path);

 private:
  std::string _name;
  std::string _file;
  int _channels;
  int _sampleRate;
  std::vector<int16_t> _samples;
};

}  // namespace engine

// WAV bytes for the audio manager's tests: silent 8-bit mono clips of a chosen length.
#pragma once

#include <cstdint>
#include <string>

namespace audio_tests {

inline std::string SilentWav(double seconds, uint32_t rate = 8000) {
  const uint32_t bytes = static_cast<uint32_t>(seconds * rate);
  std::string wav;
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) wav.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  auto u16 = [&](uint16_t v) {
    wav.push_back(static_cast<char>(v & 0xff));
    wav.push_back(static_cast<char>(v >> 8));
  };
  wav += "RIFF";
  u32(36 + bytes);
  wav += "WAVEfmt ";
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(rate);
  u32(rate);
  u16(1);
  u16(8);
  wav += "data";
  u32(bytes);
  wav += std::string(bytes, static_cast<char>(128));
  return wav;
}

}  // namespace audio_tests

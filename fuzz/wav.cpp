// Sound clips: any bytes as a WAV file.
#include <cstdint>
#include <span>

#include "engine/audio/AudioClip.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto clip = engine::AudioClip::ParseWav(std::span<const uint8_t>(data, size), "SE/Fuzz.wav");
  if (clip) (void)clip.Value()->Length();
  return 0;
}

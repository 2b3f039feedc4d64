// Writes the snow-block pickup sound: a short bright "pop" (a quick upward chirp with a soft
// overtone and a fast decay), 16-bit mono PCM WAV at 22,050 Hz, about 0.18 s. The output is the
// same on every run; it is written beside the target and renamed over it.
//   MakePickUpSound <output.wav>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kSampleRate = 22050;
constexpr double kSeconds = 0.18;
constexpr double kPi = 3.14159265358979323846;

std::vector<int16_t> Synthesise() {
  const int count = static_cast<int>(kSeconds * kSampleRate);
  std::vector<int16_t> samples(static_cast<size_t>(count));
  double phase = 0.0;
  for (int i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double progress = t / kSeconds;
    // Pitch glides from 660 Hz up to 1,320 Hz over the first third, then holds.
    const double glide = std::fmin(progress * 3.0, 1.0);
    const double frequency = 660.0 * std::pow(2.0, glide);
    phase += 2.0 * kPi * frequency / kSampleRate;
    const double attack = std::fmin(t / 0.004, 1.0);  // 4 ms fade-in, no click
    const double decay = std::exp(-t * 22.0);
    const double tail = 1.0 - std::pow(progress, 8.0);  // reaches silence at the end
    const double tone = 0.75 * std::sin(phase) + 0.25 * std::sin(2.0 * phase + 0.5);
    const double value = 0.6 * attack * decay * tail * tone;
    samples[static_cast<size_t>(i)] = static_cast<int16_t>(std::lround(value * 32767.0));
  }
  return samples;
}

void PutU32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void PutU16(std::string& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>(v >> 8));
}

std::string EncodeWav(const std::vector<int16_t>& samples) {
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::string out;
  out += "RIFF";
  PutU32(out, 36 + dataBytes);
  out += "WAVE";
  out += "fmt ";
  PutU32(out, 16);
  PutU16(out, 1);  // PCM
  PutU16(out, 1);  // mono
  PutU32(out, kSampleRate);
  PutU32(out, kSampleRate * 2);  // byte rate
  PutU16(out, 2);                // block align
  PutU16(out, 16);               // bits per sample
  out += "data";
  PutU32(out, dataBytes);
  for (int16_t s : samples) PutU16(out, static_cast<uint16_t>(s));
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output.wav>\n", argv[0]);
    return 2;
  }
  const std::string target = argv[1];
  const std::string temp = target + ".tmp";
  const std::string bytes = EncodeWav(Synthesise());
  {
    std::ofstream file(temp, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file.good()) {
      std::fprintf(stderr, "MakePickUpSound: cannot write '%s'\n", temp.c_str());
      std::remove(temp.c_str());
      return 1;
    }
  }
  if (std::rename(temp.c_str(), target.c_str()) != 0) {
    std::fprintf(stderr, "MakePickUpSound: cannot rename '%s' to '%s'\n", temp.c_str(), target.c_str());
    std::remove(temp.c_str());
    return 1;
  }
  std::printf("wrote %s (%zu bytes)\n", target.c_str(), bytes.size());
  return 0;
}

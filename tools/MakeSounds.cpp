// Writes every sound clip of the game: the effects under "SE/" and the music loops under "BGM/".
// Each clip is synthesised from a few oscillators and envelopes, so the output is the same on every
// run; each file is written beside its target and renamed over it.
//   MakeSounds <assets folder>          (writes <assets>/SE/*.wav and <assets>/BGM/*.wav)
//
// Every clip is mono IMA ADPCM (four bits a sample): the short bright effects at 22,050 Hz, the
// longer tonal ones at 11,025 Hz, the music loops at 8,000 Hz (their highest notes stay far below
// 4 kHz). Every clip stays small, since they are all part of a phone's first download.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/ImaAdpcm.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Clip {
  std::string path;  // under the assets folder, with extension
  int sampleRate;
  std::vector<double> samples;  // -1 ... 1
};

// Frequency of a note given in semitones from A4 (440 Hz).
double Note(double semitones) { return 440.0 * std::pow(2.0, semitones / 12.0); }

// A short fade at both ends so no clip starts or stops with a click.
void FadeEnds(std::vector<double>& s, int sampleRate, double seconds = 0.004) {
  const size_t n = static_cast<size_t>(seconds * sampleRate);
  for (size_t i = 0; i < n && i < s.size(); ++i) {
    const double g = static_cast<double>(i) / static_cast<double>(n);
    s[i] *= g;
    s[s.size() - 1 - i] *= g;
  }
}

// Renders `seconds` of `voice(t)`.
std::vector<double> Render(int sampleRate, double seconds, const std::function<double(double)>& voice) {
  const size_t count = static_cast<size_t>(seconds * sampleRate);
  std::vector<double> out(count);
  for (size_t i = 0; i < count; ++i) out[i] = voice(static_cast<double>(i) / sampleRate);
  return out;
}

// Adds a plucked tone (sine with a soft octave, exponential decay) starting at `start` seconds.
void AddPluck(std::vector<double>& s, int rate, double start, double frequency, double gain, double decay,
              double length) {
  const size_t from = static_cast<size_t>(start * rate);
  const size_t count = static_cast<size_t>(length * rate);
  for (size_t i = 0; i < count && from + i < s.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    const double attack = std::fmin(t / 0.005, 1.0);
    const double release = std::fmin((length - t) / 0.02, 1.0);
    const double phase = 2.0 * kPi * frequency * t;
    const double tone = 0.8 * std::sin(phase) + 0.2 * std::sin(2.0 * phase);
    s[from + i] += gain * attack * release * std::exp(-t * decay) * tone;
  }
}

// Deterministic noise in -1 ... 1 (a linear congruential generator, same on every platform).
struct Noise {
  uint32_t state = 0x2545F491u;
  double Next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<double>(state >> 8) / static_cast<double>(1u << 23) - 1.0;
  }
};

// --- effects -----------------------------------------------------------------------------------------

// A short bright "pop": a quick upward chirp with a soft overtone and a fast decay.
Clip PickUp() {
  constexpr int rate = 22050;
  constexpr double seconds = 0.18;
  double phase = 0.0;
  std::vector<double> s(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    const double progress = t / seconds;
    const double frequency = 660.0 * std::pow(2.0, std::fmin(progress * 3.0, 1.0));
    phase += 2.0 * kPi * frequency / rate;
    const double attack = std::fmin(t / 0.004, 1.0);
    const double tail = 1.0 - std::pow(progress, 8.0);
    s[i] = 0.6 * attack * std::exp(-t * 22.0) * tail * (0.75 * std::sin(phase) + 0.25 * std::sin(2.0 * phase + 0.5));
  }
  return {"SE/PickUp.wav", rate, s};
}

// Level-up: a rising major arpeggio with a shimmer on the top note.
Clip LevelUp() {
  constexpr int rate = 11025;
  std::vector<double> s(static_cast<size_t>(0.6 * rate));
  const double notes[] = {3, 7, 10, 15};  // C5 E5 G5 C6
  for (int i = 0; i < 4; ++i) AddPluck(s, rate, 0.07 * i, Note(notes[i]), 0.32, i == 3 ? 6.0 : 9.0, 0.6 - 0.07 * i);
  AddPluck(s, rate, 0.21, Note(22), 0.08, 7.0, 0.38);
  FadeEnds(s, rate);
  return {"SE/LevelUp.wav", rate, s};
}

// Snow packed onto a bridge deck: a soft low-passed crunch.
Clip Build() {
  constexpr int rate = 22050;
  Noise noise;
  double low = 0.0;
  auto s = Render(rate, 0.12, [&](double t) {
    low += 0.18 * (noise.Next() - low);
    const double body = std::sin(2.0 * kPi * 140.0 * t) * std::exp(-t * 40.0);
    return (0.9 * low + 0.25 * body) * std::exp(-t * 28.0) * std::fmin(t / 0.003, 1.0);
  });
  FadeEnds(s, rate);
  return {"SE/Build.wav", rate, s};
}

// One tap of the match: a short woody knock.
Clip Tap() {
  constexpr int rate = 22050;
  Noise noise;
  auto s = Render(rate, 0.07, [&](double t) {
    const double f = 420.0 * std::exp(-t * 18.0) + 180.0;
    return (0.55 * std::sin(2.0 * kPi * f * t) + 0.15 * noise.Next()) * std::exp(-t * 55.0);
  });
  FadeEnds(s, rate, 0.002);
  return {"SE/Tap.wav", rate, s};
}

// A button press: a crisp click with a little pitch.
Clip Button() {
  constexpr int rate = 22050;
  auto s = Render(rate, 0.05, [](double t) { return 0.45 * std::sin(2.0 * kPi * 1800.0 * t) * std::exp(-t * 90.0); });
  FadeEnds(s, rate, 0.001);
  return {"SE/Button.wav", rate, s};
}

// A popup appearing: an airy upward sweep ending on a soft chime.
Clip Popup() {
  constexpr int rate = 11025;
  Noise noise;
  double low = 0.0;
  double phase = 0.0;
  auto s = Render(rate, 0.35, [&](double t) {
    const double p = t / 0.35;
    low += (0.05 + 0.3 * p) * (noise.Next() - low);
    phase += 2.0 * kPi * (500.0 + 700.0 * p) / rate;
    const double sweep = 0.5 * low * std::sin(kPi * p);
    const double chime = 0.45 * std::sin(phase) * std::fmax(0.0, p - 0.5) * 2.0 * std::exp(-(t - 0.17) * 6.0);
    return sweep + chime;
  });
  FadeEnds(s, rate);
  return {"SE/Popup.wav", rate, s};
}

// Reaching the goal or winning the match: a short fanfare ending on a held major chord.
Clip Fanfare(const char* path, double root) {
  constexpr int rate = 11025;
  std::vector<double> s(static_cast<size_t>(1.0 * rate));
  const double run[] = {0, 4, 7};
  for (int i = 0; i < 3; ++i) AddPluck(s, rate, 0.1 * i, Note(root + run[i]), 0.28, 7.0, 0.3);
  for (double n : {0.0, 4.0, 7.0, 12.0}) AddPluck(s, rate, 0.32, Note(root + n), 0.16, 3.0, 0.68);
  FadeEnds(s, rate, 0.02);
  return {path, rate, s};
}

// Losing the match: a drooping three-note phrase.
Clip Lose() {
  constexpr int rate = 11025;
  std::vector<double> s(static_cast<size_t>(0.8 * rate));
  const double notes[] = {-2, -6, -9};
  for (int i = 0; i < 3; ++i) AddPluck(s, rate, 0.2 * i, Note(notes[i]), 0.3, i == 2 ? 3.5 : 6.0, 0.8 - 0.2 * i);
  FadeEnds(s, rate, 0.02);
  return {"SE/Lose.wav", rate, s};
}

// --- music -------------------------------------------------------------------------------------------

// A music loop: `bars` bars of four beats at `bpm`, each bar on one chord (semitones from A4 of the
// chord's root), a bass on the root, a plucked melody from `melody` (one entry per eighth note, NaN
// for a rest, semitones from A4). The tail of every note wraps to the loop's start, so the loop is
// seamless.
Clip MusicLoop(const char* path, double bpm, const std::vector<double>& chordRoots, const std::vector<double>& melody,
               double padGain) {
  constexpr int rate = 8000;
  const double beat = 60.0 / bpm;
  const double seconds = beat * 4.0 * static_cast<double>(chordRoots.size());
  const size_t count = static_cast<size_t>(seconds * rate);
  std::vector<double> s(count * 2, 0.0);  // room for tails, folded back below
  for (size_t bar = 0; bar < chordRoots.size(); ++bar) {
    const double root = chordRoots[bar];
    const double start = beat * 4.0 * static_cast<double>(bar);
    for (int b = 0; b < 4; ++b) AddPluck(s, rate, start + beat * b, Note(root - 24), 0.22, 5.0, beat * 0.95);
    // A soft pad of the triad (minor when the root is a minor degree is left to the melody).
    for (double n : {0.0, 4.0, 7.0}) {
      const double f = Note(root - 12 + n);
      const size_t from = static_cast<size_t>(start * rate);
      const size_t len = static_cast<size_t>(beat * 4.0 * rate);
      for (size_t i = 0; i < len; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double env = std::fmin(t / 0.08, 1.0) * std::fmin((beat * 4.0 - t) / 0.08, 1.0);
        s[from + i] += padGain * env * std::sin(2.0 * kPi * f * t);
      }
    }
  }
  for (size_t i = 0; i < melody.size(); ++i) {
    if (std::isnan(melody[i])) continue;
    AddPluck(s, rate, beat * 0.5 * static_cast<double>(i), Note(melody[i]), 0.2, 6.0, beat * 0.9);
  }
  std::vector<double> loop(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(count));
  for (size_t i = count; i < s.size(); ++i) loop[i - count] += s[i];
  return {path, rate, loop};
}

Clip IngameMusic() {
  const double r = std::nan("");
  // I - V - vi - IV in C, bright and bouncy.
  return MusicLoop("BGM/Ingame.wav", 132.0, {3, 10, 0, 8},
                   {15, r, 12, 15, 17, r, 15, 12,  //
                    14, r, 10, 14, 17, 14, 10, r,  //
                    12, r, 15, 12, 19, r, 17, 15,  //
                    12, r, 8, 12, 15, r, 14, r},
                   0.05);
}

Clip GoalMusic() {
  const double r = std::nan("");
  // A calmer sway over the sea: I - vi - IV - V in F.
  return MusicLoop("BGM/Goal.wav", 104.0, {-4, 5, 1, 3},
                   {8, r, r, 12, 15, r, 12, r,  //
                    8, r, r, 12, 17, r, 15, r,  //
                    13, r, r, 12, 8, r, 5, r,   //
                    10, r, 12, r, 15, r, r, r},
                   0.06);
}

// --- writing -----------------------------------------------------------------------------------------

std::string EncodeWav(const Clip& clip) {
  std::vector<int16_t> pcm(clip.samples.size());
  for (size_t i = 0; i < pcm.size(); ++i)
    pcm[i] = static_cast<int16_t>(std::lround(std::fmax(-1.0, std::fmin(1.0, clip.samples[i])) * 32767.0));
  const std::vector<uint8_t> wav = engine::ima_adpcm::EncodeMonoWav(pcm, clip.sampleRate);
  return std::string(wav.begin(), wav.end());
}

bool WriteAtomically(const std::string& target, const std::string& bytes) {
  const std::string temp = target + ".tmp";
  {
    std::ofstream file(temp, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file.good()) {
      std::fprintf(stderr, "MakeSounds: cannot write '%s'\n", temp.c_str());
      std::remove(temp.c_str());
      return false;
    }
  }
  if (std::rename(temp.c_str(), target.c_str()) != 0) {
    std::fprintf(stderr, "MakeSounds: cannot rename '%s' to '%s'\n", temp.c_str(), target.c_str());
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <assets folder>\n", argv[0]);
    return 2;
  }
  const std::string root = argv[1];
  const Clip clips[] = {PickUp(), LevelUp(),  Build(),
                        Tap(),    Button(),   Popup(),
                        Fanfare("SE/Goal.wav", 3), Fanfare("SE/Win.wav", 5), Lose(),
                        IngameMusic(), GoalMusic()};
  for (const Clip& clip : clips) {
    const std::string target = root + "/" + clip.path;
    const std::string bytes = EncodeWav(clip);
    if (!WriteAtomically(target, bytes)) return 1;
    std::printf("wrote %s (%zu bytes)\n", target.c_str(), bytes.size());
  }
  return 0;
}

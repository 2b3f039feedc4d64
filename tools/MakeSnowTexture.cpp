// Draws Textures/Snow.png: a 32 x 32 tile of packed snow for the fields, near white (tinted by
// each material's colour) with soft drifts in two sizes and a few brighter grains. It repeats
// without a seam (the noise wraps around the tile). Usage: MakeSnowTexture <assets folder>.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/render/PngWriter.h"

namespace {

constexpr int kSize = 32;

// A repeatable pseudo-random value in [0, 1) for lattice point (x, y) of a grid `period` wide.
float Hash(int x, int y, int period, uint32_t seed) {
  x = ((x % period) + period) % period;
  y = ((y % period) + period) % period;
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffffff) / 16777216.0f;
}

// Smooth value noise over a `period` x `period` lattice stretched over the tile, wrapping at its edges.
float Noise(float u, float v, int period, uint32_t seed) {
  const float x = u * period, y = v * period;
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  float fx = x - x0, fy = y - y0;
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  auto at = [&](int dx, int dy) { return Hash(x0 + dx, y0 + dy, period, seed); };
  const float top = at(0, 0) + (at(1, 0) - at(0, 0)) * fx, bottom = at(0, 1) + (at(1, 1) - at(0, 1)) * fx;
  return top + (bottom - top) * fy;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: MakeSnowTexture <assets folder>\n");
    return 2;
  }
  engine::Image image;
  image.width = image.height = kSize;
  image.rgba.assign(static_cast<size_t>(kSize) * kSize * 4, 255);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float u = (x + 0.5f) / kSize, v = (y + 0.5f) / kSize;
      const float drift = 0.65f * Noise(u, v, 4, 1) + 0.35f * Noise(u, v, 8, 2);  // 0..1
      float l = 0.93f + 0.07f * drift;                                              // subtle
      if (Hash(x, y, kSize, 3) > 0.97f) l = 1.0f;                                   // a grain
      const auto level = static_cast<uint8_t>(std::lround(l * 255.0f));
      uint8_t* p = &image.rgba[(static_cast<size_t>(y) * kSize + x) * 4];
      p[0] = p[1] = level;
      p[2] = static_cast<uint8_t>(std::min(255L, std::lround(l * 255.0f) + 2));  // a hint of blue
    }
  const std::string path = std::string(argv[1]) + "/Textures/Snow.png";
  if (engine::Status s = engine::WritePng(path, image); !s) {
    std::fprintf(stderr, "MakeSnowTexture: %s\n", s.ErrorMessage().c_str());
    return 1;
  }
  std::printf("%s\n", path.c_str());
  return 0;
}

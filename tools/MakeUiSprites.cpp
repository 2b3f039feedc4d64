// Draws the on-screen joystick's two sprites (white with alpha, tinted by the joystick's colours):
//   Sprites/Ui/JoystickBase.png  a 128 x 128 disc, faint inside, with a bright rim and a soft edge
//   Sprites/Ui/JoystickKnob.png  a 64 x 64 disc, lit from the top left, with a darker rim
// Usage: MakeUiSprites <assets folder>. Anti-aliased by 4 x 4 samples per pixel.
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "engine/render/PngWriter.h"

namespace {

// Alpha and brightness at (x, y) in [-1, 1]^2 (y down).
using Shade = std::function<void(float x, float y, float& alpha, float& light)>;

engine::Image Draw(int size, const Shade& shade) {
  engine::Image image;
  image.width = image.height = size;
  image.rgba.assign(static_cast<size_t>(size) * size * 4, 0);
  for (int py = 0; py < size; ++py)
    for (int px = 0; px < size; ++px) {
      float alpha = 0, light = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
          const float x = ((px + (sx + 0.5f) / 4) / size) * 2 - 1, y = ((py + (sy + 0.5f) / 4) / size) * 2 - 1;
          float a = 0, l = 1;
          shade(x, y, a, l);
          alpha += a / 16;
          light += a * l / 16;
        }
      unsigned char* p = &image.rgba[(static_cast<size_t>(py) * size + px) * 4];
      const float l = alpha > 0 ? light / alpha : 1;
      p[0] = p[1] = p[2] = static_cast<unsigned char>(std::lround(255 * std::fmin(1.0f, l)));
      p[3] = static_cast<unsigned char>(std::lround(255 * std::fmin(1.0f, alpha)));
    }
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: MakeUiSprites <assets folder>\n");
    return 2;
  }
  const std::string root = std::string(argv[1]) + "/Sprites/Ui/";
  const engine::Image base = Draw(128, [](float x, float y, float& a, float& l) {
    const float r = std::sqrt(x * x + y * y);
    if (r > 1) return;
    const float rim = r > 0.86f ? 1.0f : 0.0f;    // the ring
    const float inner = 0.35f + 0.25f * r * r;     // faint, brighter toward the rim
    a = rim > 0 ? 1.0f : inner;
    l = 1.0f;
  });
  const engine::Image knob = Draw(64, [](float x, float y, float& a, float& l) {
    const float r = std::sqrt(x * x + y * y);
    if (r > 1) return;
    a = 1;
    l = r > 0.84f ? 0.78f : 0.92f + 0.08f * (-(x + y) * 0.7f);  // darker rim, lit from the top left
  });
  for (const auto& [name, image] : {std::pair{"JoystickBase.png", &base}, std::pair{"JoystickKnob.png", &knob}}) {
    if (engine::Status s = engine::WritePng(root + name, *image); !s) {
      std::fprintf(stderr, "MakeUiSprites: %s\n", s.ErrorMessage().c_str());
      return 1;
    }
    std::printf("%s%s\n", root.c_str(), name);
  }
  return 0;
}

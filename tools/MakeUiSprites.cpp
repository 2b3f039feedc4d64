// Draws the UI's sprites:
//   Sprites/Ui/JoystickBase.png  a 128 x 128 disc, faint inside, with a bright rim and a soft edge
//   Sprites/Ui/JoystickKnob.png  a 64 x 64 disc, lit from the top left, with a darker rim
//   Sprites/Ui/Panel.png         a 96 x 96 snow-white card with an icy rim and a soft shadow
//   Sprites/Ui/Button.png        a 96 x 96 rounded button, white to be tinted, with a lit top, a
//                                darker lower lip and a soft shadow
// The joystick's are white with alpha (tinted by the joystick's colours). Panel and button are
// meant to be sliced with a 32-pixel border on every side (UiImage "imageType": "Sliced",
// "border": [32, 32, 32, 32]): everything that is not flat lies within 32 pixels of an edge. Usage: MakeUiSprites <assets folder>. Anti-aliased by
// 4 x 4 samples per pixel.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "engine/render/PngWriter.h"

namespace {

struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;
};

// Lays `top` over `under` (straight alpha).
Rgba Over(const Rgba& top, const Rgba& under) {
  const float a = top.a + under.a * (1 - top.a);
  if (a <= 0) return {};
  auto mix = [&](float t, float u) { return (t * top.a + u * under.a * (1 - top.a)) / a; };
  return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), a};
}

// Colour at pixel position (x, y), y down, in pixels of the picture.
using Paint = std::function<Rgba(float x, float y)>;

engine::Image DrawRgba(int size, const Paint& paint) {
  engine::Image image;
  image.width = image.height = size;
  image.rgba.assign(static_cast<size_t>(size) * size * 4, 0);
  for (int py = 0; py < size; ++py)
    for (int px = 0; px < size; ++px) {
      float sum[4] = {0, 0, 0, 0};  // premultiplied
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
          const Rgba c = paint(px + (sx + 0.5f) / 4, py + (sy + 0.5f) / 4);
          sum[0] += c.r * c.a / 16;
          sum[1] += c.g * c.a / 16;
          sum[2] += c.b * c.a / 16;
          sum[3] += c.a / 16;
        }
      unsigned char* p = &image.rgba[(static_cast<size_t>(py) * size + px) * 4];
      for (int i = 0; i < 3; ++i)
        p[i] = static_cast<unsigned char>(std::lround(255 * std::clamp(sum[3] > 0 ? sum[i] / sum[3] : 1.0f, 0.0f, 1.0f)));
      p[3] = static_cast<unsigned char>(std::lround(255 * std::clamp(sum[3], 0.0f, 1.0f)));
    }
  return image;
}

// Alpha and brightness at (x, y) in [-1, 1]^2 (y down): a white picture with alpha.
using Shade = std::function<void(float x, float y, float& alpha, float& light)>;

engine::Image Draw(int size, const Shade& shade) {
  return DrawRgba(size, [&](float px, float py) {
    float a = 0, l = 1;
    shade(px / size * 2 - 1, py / size * 2 - 1, a, l);
    return Rgba{l, l, l, a};
  });
}

// Signed distance from (x, y) to a rounded rectangle (x0, y0)..(x1, y1) with corner radius r:
// negative inside.
float RoundedBox(float x, float y, float x0, float y0, float x1, float y1, float r) {
  const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  const float qx = std::fabs(x - cx) - ((x1 - x0) / 2 - r), qy = std::fabs(y - cy) - ((y1 - y0) / 2 - r);
  const float outside = std::hypot(std::fmax(qx, 0.0f), std::fmax(qy, 0.0f));
  return outside + std::fmin(std::fmax(qx, qy), 0.0f) - r;
}

float Smooth(float e0, float e1, float v) {
  const float t = std::clamp((v - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// A soft shadow of the box (x0, y0)..(x1, y1) dropped by `drop` pixels, `blur` pixels wide.
Rgba Shadow(float x, float y, float x0, float y0, float x1, float y1, float r, float drop, float blur, float alpha) {
  const float d = RoundedBox(x, y - drop, x0, y0, x1, y1, r);
  return {0.05f, 0.12f, 0.25f, alpha * (1 - Smooth(-blur, blur, d))};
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
  // The card: body 8..88 across and 6..84 down, 20-pixel corners, a 4-pixel icy rim, snow white
  // fading to a faint blue toward the bottom; its shadow falls 5 pixels lower.
  const engine::Image panel = DrawRgba(96, [](float x, float y) {
    const Rgba shadow = Shadow(x, y, 8, 6, 88, 84, 20, 5, 6, 0.45f);
    const float d = RoundedBox(x, y, 8, 6, 88, 84, 20);
    const float inside = 1 - Smooth(-0.6f, 0.6f, d);
    if (inside <= 0) return shadow;
    const float t = std::clamp((y - 6) / 78, 0.0f, 1.0f);
    Rgba body{1.0f - 0.07f * t, 1.0f - 0.035f * t, 1.0f, inside};
    const float rim = Smooth(-4.6f, -3.4f, d);  // 1 on the rim, 0 inside it
    body.r += (0.60f - body.r) * rim;
    body.g += (0.80f - body.g) * rim;
    body.b += (0.96f - body.b) * rim;
    return Over(body, shadow);
  });
  // The button: body 6..90 across and 6..82 down, 22-pixel corners; lit at the top, a darker lip
  // along the bottom 8 pixels, a thin light line under the top edge; shadow 6 pixels lower.
  const engine::Image button = DrawRgba(96, [](float x, float y) {
    const Rgba shadow = Shadow(x, y, 6, 6, 90, 82, 22, 6, 5, 0.5f);
    const float d = RoundedBox(x, y, 6, 6, 90, 82, 22);
    const float inside = 1 - Smooth(-0.6f, 0.6f, d);
    if (inside <= 0) return shadow;
    const float t = std::clamp((y - 6) / 68, 0.0f, 1.0f);
    float l = 0.94f - 0.14f * t;                                             // lit from above
    const float lip = RoundedBox(x, y, 6, 6, 90, 74, 22) > 0 ? 1.0f : 0.0f;  // below the face
    l = l * (1 - lip) + 0.62f * lip;
    const float shine = (1 - Smooth(2.0f, 4.0f, y - 8)) * (1 - Smooth(-4.0f, -2.5f, d));
    l += (1.0f - l) * 0.8f * shine;
    return Over(Rgba{l, l, l, inside}, shadow);
  });
  for (const auto& [name, image] : {std::pair{"JoystickBase.png", &base}, std::pair{"JoystickKnob.png", &knob},
                                    std::pair{"Panel.png", &panel}, std::pair{"Button.png", &button}}) {
    if (engine::Status s = engine::WritePng(root + name, *image); !s) {
      std::fprintf(stderr, "MakeUiSprites: %s\n", s.ErrorMessage().c_str());
      return 1;
    }
    std::printf("%s%s\n", root.c_str(), name);
  }
  return 0;
}

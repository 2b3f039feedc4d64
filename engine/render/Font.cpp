// Font: atlas baking with stb_truetype, and the block-letter stand-in built from stb_easy_font.
#include "engine/render/Font.h"

#include <cstdio>
#include <algorithm>
#include <cstring>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>
#include <stb/stb_easy_font.h>

namespace engine {

// Turns font data into a one-channel glyph atlas with a table of quads, texture coordinates and
// advances, and turns UTF-8 text into the code points used as keys of that table. LoadFile reads a
// file into memory and hands the bytes to FromTrueType, which packs the glyphs and fails with an
// error rather than returning a half-filled font. Fallback fills the same fields from block
// letters and needs no file. Find then serves lookups for both kinds and substitutes '?' for what
// the table lacks.
std::vector<uint32_t> DecodeUtf8(std::string_view text) {
  std::vector<uint32_t> out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    int extra = 0;
    uint32_t cp = 0;
    if (c < 0x80) {
      cp = c;
    } else if ((c & 0xE0) == 0xC0) {
      cp = c & 0x1F;
      extra = 1;
    } else if ((c & 0xF0) == 0xE0) {
      cp = c & 0x0F;
      extra = 2;
    } else if ((c & 0xF8) == 0xF0) {
      cp = c & 0x07;
      extra = 3;
    } else {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    bool ok = true;
    for (int k = 1; ok && k <= extra; ++k) {
      // A sequence cut off by the end of the text counts as malformed, and the check keeps the
      // read below inside the view.
      if (i + static_cast<size_t>(k) >= text.size()) {
        ok = false;
        break;
      }
      const auto cc = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      // Each continuation byte adds six bits: E2 82 AC starts as 0x2, becomes 0x82, then 0x20AC.
      if ((cc & 0xC0) != 0x80) ok = false;
      else cp = (cp << 6) | (cc & 0x3F);
    }
    if (!ok) {
      // Only the lead byte is consumed, so the byte that broke the sequence is decoded again on
      // its own: E2 41 gives U+FFFD and then 'A'.
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

Result<std::shared_ptr<Font>> Font::FromTrueType(const std::vector<uint8_t>& data, const std::string& name,
                                                 float bakeSize) {
  stbtt_fontinfo info;
  // The size test comes first, so that stb_truetype never looks for a header in fewer than 12
  // bytes; an empty buffer ends here too.
  if (data.size() < 12 || stbtt_GetFontOffsetForIndex(data.data(), 0) < 0 ||
      !stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0)))
    return MakeError("font '" + name + "': not a TrueType font (" + std::to_string(data.size()) + " bytes)");

  auto font = std::make_shared<Font>();
  font->_name = name;
  font->_bakeSize = bakeSize;
  const float scale = stbtt_ScaleForPixelHeight(&info, bakeSize);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  font->_ascent = static_cast<float>(ascent) * scale;
  // stb_truetype reports the descent as a negative number below the baseline; Font stores it
  // positive.
  font->_descent = static_cast<float>(-descent) * scale;
  font->_lineHeight = static_cast<float>(ascent - descent + gap) * scale;

  struct Range {
    int first, count;
  };
  // Pairs of first code point and count: 32 to 126, 160 to 255, then single signs. Each range is
  // packed in turn into the same atlas.
  const Range ranges[] = {{32, 95}, {160, 96}, {0x2022, 1}, {0x2026, 1}, {0x20AC, 1}, {0xFFFD, 1}};
  font->_atlasWidth = 1024;
  font->_atlasHeight = 1024;
  font->_atlas.assign(static_cast<size_t>(font->_atlasWidth * font->_atlasHeight), 0);
  stbtt_pack_context pack;
  // Room around every glyph for the outline: quads reach kMargin texels beyond the glyph, and the
  // outline samples up to kMargin texels further, all inside the glyph's own padding.
  constexpr int kMargin = 4;
  if (!stbtt_PackBegin(&pack, font->_atlas.data(), font->_atlasWidth, font->_atlasHeight, 0, 2 * kMargin + 2,
                       nullptr))
    return MakeError("font '" + name + "': cannot start packing the glyph atlas");
  stbtt_PackSetOversampling(&pack, 1, 1);
  for (const Range& r : ranges) {
    std::vector<stbtt_packedchar> chars(static_cast<size_t>(r.count));
    // Only a failure in the ASCII range is fatal. In later ranges a glyph that found no room keeps
    // its zeroed entry and is skipped below, so Find shows '?' for it.
    if (!stbtt_PackFontRange(&pack, data.data(), 0, bakeSize, r.first, r.count, chars.data()) && r.first == 32) {
      stbtt_PackEnd(&pack);
      return MakeError("font '" + name + "': the glyph atlas is too small for size " + std::to_string(bakeSize));
    }
    for (int k = 0; k < r.count; ++k) {
      const stbtt_packedchar& pc = chars[static_cast<size_t>(k)];
      if (pc.x1 <= pc.x0 && pc.xadvance == 0.0f) continue;
      const uint32_t cp = static_cast<uint32_t>(r.first + k);
      // Glyph index 0 is the font's "missing" box. Leaving such code points out of the table lets
      // Find fall back to '?'; the two spaces are kept regardless, since they need only an
      // advance.
      if (cp != 32 && cp != 160 && stbtt_FindGlyphIndex(&info, static_cast<int>(cp)) == 0) continue;
      Glyph g;
      if (pc.x1 > pc.x0 && pc.y1 > pc.y0) {  // blanks (spaces) keep an empty quad
        const float m = static_cast<float>(kMargin);
        g.offsetMin = {pc.xoff - m, pc.yoff - m};
        g.offsetMax = {pc.xoff2 + m, pc.yoff2 + m};
        // The texture rectangle grows by the same margin as the quad, so texels stay one to one at
        // bake size. A glyph packed at x 20 to 50 gets u from 16/1024 to 54/1024.
        g.uvMin = {(static_cast<float>(pc.x0) - m) / static_cast<float>(font->_atlasWidth),
                   (static_cast<float>(pc.y0) - m) / static_cast<float>(font->_atlasHeight)};
        g.uvMax = {(static_cast<float>(pc.x1) + m) / static_cast<float>(font->_atlasWidth),
                   (static_cast<float>(pc.y1) + m) / static_cast<float>(font->_atlasHeight)};
      }
      g.advance = pc.xadvance;
      font->_glyphs[cp] = g;
    }
  }
  stbtt_PackEnd(&pack);
  // Find relies on '?' as its last resort, so a font without it is refused.
  if (font->_glyphs.count('?') == 0 || font->_glyphs.count('A') == 0)
    return MakeError("font '" + name + "': has no Latin letters");
  return font;
}

// Reads the file in 64 KB pieces and uses the path as the font's name, so errors from FromTrueType
// name the file. An empty file opens fine and is then refused there for its size.
Result<std::shared_ptr<Font>> Font::LoadFile(const std::string& path, float bakeSize) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return MakeError("font '" + path + "': file not found");
  std::vector<uint8_t> data;
  uint8_t buffer[65536];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) data.insert(data.end(), buffer, buffer + n);
  std::fclose(f);
  return FromTrueType(data, path, bakeSize);
}

// Built on the first call and kept in a static, so later calls hand out the same font. Characters
// are rasterised as filled rectangles into fixed cells, with no packer involved.
std::shared_ptr<Font> Font::Fallback() {
  static std::shared_ptr<Font> made;
  if (made) return made;
  // Block letters drawn as rectangles by stb_easy_font: glyph cells of 8 x 12 units at 4 pixels per
  // unit, one cell per ASCII character in a 16 x 6 grid.
  constexpr int kUnit = 4, kCellW = 8 * kUnit, kCellH = 12 * kUnit, kCols = 16;
  auto font = std::make_shared<Font>();
  font->_name = "built-in block letters";
  font->_fallback = true;
  font->_bakeSize = 12.0f * kUnit;
  font->_ascent = 8.0f * kUnit;
  font->_descent = 3.0f * kUnit;
  font->_lineHeight = 12.0f * kUnit;
  font->_atlasWidth = kCellW * kCols;
  font->_atlasHeight = kCellH * 6;
  font->_atlas.assign(static_cast<size_t>(font->_atlasWidth * font->_atlasHeight), 0);
  static char quads[4096];
  for (int c = 32; c < 127; ++c) {
    const int cell = c - 32;
    // Top left of the character's cell in the atlas. 'A' is 65, so cell 33, column 1 of row 2, at
    // x 32 and y 96.
    const int cx = (cell % kCols) * kCellW, cy = (cell / kCols) * kCellH;
    char text[2] = {static_cast<char>(c), 0};
    const int count = stb_easy_font_print(0, 0, text, nullptr, quads, sizeof quads);
    // Start inverted so that the first rectangle sets both edges.
    float left = 1e9f, right = -1e9f;
    for (int q = 0; q < count; ++q) {
      const float* v = reinterpret_cast<const float*>(quads + q * 64);
      // Corners 0 and 2 of the quad (x, y, z, colour per 16-byte vertex).
      const float x0 = v[0], y0 = v[1], x1 = v[8], y1 = v[9];
      left = std::min(left, x0);
      right = std::max(right, x1);
      for (int y = static_cast<int>(y0 * kUnit); y < static_cast<int>(y1 * kUnit); ++y)
        for (int x = static_cast<int>(x0 * kUnit); x < static_cast<int>(x1 * kUnit); ++x) {
          // One unit of inset keeps the drawing off the cell's top and left edges; the texture
          // coordinates below add the same kUnit in x.
          const int px = cx + x + kUnit, py = cy + y + kUnit;
          if (px >= 0 && py >= 0 && px < font->_atlasWidth && py < font->_atlasHeight)
            font->_atlas[static_cast<size_t>(py * font->_atlasWidth + px)] = 255;
        }
    }
    Glyph g;
    g.advance = static_cast<float>(stb_easy_font_width(text) * kUnit);
    if (count == 0) {  // a blank: advance only
      font->_glyphs[static_cast<uint32_t>(c)] = g;
      continue;
    }
    // The easy font draws from y = 0 down, capitals 7 units tall: its baseline sits 8 units into
    // the cell. The quad spans the drawn columns only, with half a unit of margin.
    const float l = left * kUnit - kUnit * 0.5f, r = right * kUnit + kUnit * 0.5f;
    g.offsetMin = {l, -8.0f * kUnit};
    g.offsetMax = {r, static_cast<float>(kCellH) - 8.0f * kUnit};
    g.uvMin = {static_cast<float>(cx + kUnit + l) / static_cast<float>(font->_atlasWidth),
               static_cast<float>(cy) / static_cast<float>(font->_atlasHeight)};
    g.uvMax = {static_cast<float>(cx + kUnit + r) / static_cast<float>(font->_atlasWidth),
               static_cast<float>(cy + kCellH) / static_cast<float>(font->_atlasHeight)};
    font->_glyphs[static_cast<uint32_t>(c)] = g;
  }
  made = font;
  return made;
}

// Tries the exact glyph, then an ordinary space for a no-break space, then '?'. The pointer refers
// into the font's own table, so it must not outlive the font.
const Glyph* Font::Find(uint32_t codepoint) const {
  if (auto it = _glyphs.find(codepoint); it != _glyphs.end()) return &it->second;
  if (codepoint == 160) return Find(32);
  if (auto it = _glyphs.find('?'); it != _glyphs.end()) return &it->second;
  return nullptr;
}

}  // namespace engine

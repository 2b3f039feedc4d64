// Text layout: lines, advances and alignment from the font's glyph metrics.
#include "engine/render/TextLayout.h"

#include <algorithm>

namespace engine {

// Turns UTF-8 text into positioned glyph quads, with y growing downwards from the top of the
// block, and caches the results. LayoutText walks the code points twice, measuring the lines and
// then placing the glyphs; both passes must skip the same characters or the alignment drifts.
// TextLayoutCache::Get calls it only for a combination it does not hold.
TextBlock LayoutText(const Font& font, std::string_view text, float size, TextAlignment alignment) {
  TextBlock block;
  const std::vector<uint32_t> cps = DecodeUtf8(text);
  // A line height of 40 and a size of 20 give 0.5; a font without line height gets 0 instead of a
  // division by zero.
  const float scale = font.LineHeight() > 0.0f ? size / font.LineHeight() : 0.0f;

  // First pass: line widths, so that the second can align each line.
  std::vector<float> widths(1, 0.0f);
  for (uint32_t cp : cps) {
    if (cp == '\n') {
      widths.push_back(0.0f);
      continue;
    }
    if (cp == '\r') continue;
    if (const Glyph* g = font.Find(cp)) widths.back() += g->advance * scale;
  }
  // The widths start with one entry, so empty text needs its own case; "a\n" counts as two lines.
  block.lineCount = text.empty() ? 0 : static_cast<int>(widths.size());
  block.size.x = *std::max_element(widths.begin(), widths.end());
  block.size.y = size * static_cast<float>(block.lineCount);

  size_t line = 0;
  auto lineStart = [&](size_t l) {
    // For a block 10 wide and a line of 6, left starts at 0, right at 4 and centre at 2.
    switch (alignment) {
      case TextAlignment::Left: return 0.0f;
      case TextAlignment::Right: return block.size.x - widths[l];
      case TextAlignment::Center: break;
    }
    return (block.size.x - widths[l]) * 0.5f;
  };
  float penX = lineStart(0);
  for (uint32_t cp : cps) {
    if (cp == '\n') {
      ++line;
      penX = lineStart(line);
      continue;
    }
    if (cp == '\r') continue;
    const Glyph* g = font.Find(cp);
    if (!g) continue;
    const float baseline = size * static_cast<float>(line) + font.Ascent() * scale;
    // A glyph with an empty box adds no quad, but the pen still advances.
    if (g->offsetMax.x > g->offsetMin.x && g->offsetMax.y > g->offsetMin.y) {
      TextQuad q;
      q.min = {penX + g->offsetMin.x * scale, baseline + g->offsetMin.y * scale};
      q.max = {penX + g->offsetMax.x * scale, baseline + g->offsetMax.y * scale};
      q.uvMin = g->uvMin;
      q.uvMax = g->uvMax;
      block.quads.push_back(q);
    }
    penX += g->advance * scale;
  }
  return block;
}

const TextBlock& TextLayoutCache::Get(const Font& font, std::string_view text, float size, TextAlignment alignment) {
  if (&font != _font) {
    _blocks.clear();
    _font = &font;
  }
  _key.assign(text);
  // The raw bytes of the size make only an exactly equal size match.
  _key.append(reinterpret_cast<const char*>(&size), sizeof size);
  _key.push_back(static_cast<char>(alignment));
  if (auto it = _blocks.find(_key); it != _blocks.end()) return it->second;
  // Clearing destroys blocks returned earlier by reference, so a caller must not keep one across
  // calls.
  if (_blocks.size() >= kMaxEntries) _blocks.clear();
  return _blocks.emplace(_key, LayoutText(font, text, size, alignment)).first->second;
}

}  // namespace engine

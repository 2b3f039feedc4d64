// Font: a glyph atlas (one 8-bit coverage channel) baked from a TrueType file with stb_truetype,
// covering ASCII, Latin-1 and a few signs the game shows (× • … €). Without a usable font file
// the built-in block-letter font (ASCII only) stands in, so text stays readable.
// Glyph metrics are in pixels of the bake size, y down from the baseline.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Result.h"

namespace engine {

struct Glyph {
  glm::vec2 offsetMin{0.0f};  // quad corners relative to the pen on the baseline (y down)
  glm::vec2 offsetMax{0.0f};
  glm::vec2 uvMin{0.0f};
  glm::vec2 uvMax{0.0f};
  float advance = 0.0f;
};

class Font {
 public:
  static constexpr float kDefaultBakeSize = 64.0f;

  // Bakes the atlas from TrueType data; an error names the source when it is not a usable font.
  static Result<std::shared_ptr<Font>> FromTrueType(const std::vector<uint8_t>& data, const std::string& name,
                                                    float bakeSize = kDefaultBakeSize);
  static Result<std::shared_ptr<Font>> LoadFile(const std::string& path, float bakeSize = kDefaultBakeSize);
  // The built-in block-letter font (made once).
  static std::shared_ptr<Font> Fallback();

  const std::string& Name() const { return _name; }
  bool IsFallback() const { return _fallback; }
  float BakeSize() const { return _bakeSize; }
  float Ascent() const { return _ascent; }    // pixels above the baseline
  float Descent() const { return _descent; }  // pixels below the baseline (positive)
  float LineHeight() const { return _lineHeight; }

  // The glyph of a code point; characters the font lacks show as '?'; nullptr only if even that is missing.
  const Glyph* Find(uint32_t codepoint) const;
  bool Has(uint32_t codepoint) const { return _glyphs.count(codepoint) != 0; }

  int AtlasWidth() const { return _atlasWidth; }
  int AtlasHeight() const { return _atlasHeight; }
  const std::vector<uint8_t>& Atlas() const { return _atlas; }

 private:
  std::string _name;
  bool _fallback = false;
  float _bakeSize = kDefaultBakeSize;
  float _ascent = 0, _descent = 0, _lineHeight = 0;
  std::unordered_map<uint32_t, Glyph> _glyphs;
  int _atlasWidth = 0, _atlasHeight = 0;
  std::vector<uint8_t> _atlas;
};

// Decodes UTF-8; malformed bytes become U+FFFD each.
std::vector<uint32_t> DecodeUtf8(std::string_view text);

}  // namespace engine

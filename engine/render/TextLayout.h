// Text layout: places the glyph quads of a UTF-8 string in lines ('\n' breaks), aligned left,
// centred or right within the block. Units are those of `size`, the height of one line; y runs down
// from the top of the block. The result is the same for every backend, so it is tested headless.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Font.h"
#include "engine/render/RenderEnums.h"

namespace engine {

struct TextQuad {
  glm::vec2 min{0.0f}, max{0.0f};  // top-left and bottom-right corners in the block
  glm::vec2 uvMin{0.0f}, uvMax{0.0f};
};

struct TextBlock {
  std::vector<TextQuad> quads;  // one per visible glyph (spaces make none)
  glm::vec2 size{0.0f};         // width of the widest line, height of all lines
  int lineCount = 0;
};

TextBlock LayoutText(const Font& font, std::string_view text, float size, TextAlignment alignment);

// The layouts of the texts drawn frame after frame (labels, the UI), kept so that a text drawn
// again with the same font, size and alignment is not decoded and laid out again. Forgets
// everything when the font changes, and when it holds more than kMaxEntries layouts (texts that
// change every frame, a running clock, would otherwise pile up).
class TextLayoutCache {
 public:
  static constexpr size_t kMaxEntries = 256;
  const TextBlock& Get(const Font& font, std::string_view text, float size, TextAlignment alignment);
  size_t Size() const { return _blocks.size(); }

 private:
  const Font* _font = nullptr;
  std::string _key;  // the lookup key, built in place: text, then size and alignment bytes
  std::unordered_map<std::string, TextBlock> _blocks;
};

}  // namespace engine

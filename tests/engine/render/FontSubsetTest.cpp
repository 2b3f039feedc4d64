// The shipped font is cut down to what the game shows (tools/subset-font): it must still have a
// glyph for every printable ASCII character (numbers, scores, labels), for the island labels'
// multiplication sign, and for every character of every text in the assets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/render/Font.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Renderer.h"

namespace {

void CollectTexts(const nlohmann::json& j, std::vector<std::string>& out) {
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (it.key() == "text" && it->is_string()) out.push_back(it->get<std::string>());
      CollectTexts(*it, out);
    }
  } else if (j.is_array()) {
    for (const auto& v : j) CollectTexts(v, out);
  }
}

TEST(FontSubset, FontCoversTheGameTexts) {
  const std::string file = engine::RenderAssetFile(engine::Renderer::kDefaultFontPath, ".ttf");
  auto font = engine::Font::LoadFile(file);
  ASSERT_TRUE(font) << font.ErrorMessage();
  EXPECT_LT(std::filesystem::file_size(file), 64u * 1024u) << "the shipped font is the cut-down one";
  for (uint32_t c = 0x21; c < 0x7F; ++c) EXPECT_TRUE(font.Value()->Has(c)) << "U+" << std::hex << c;
  EXPECT_TRUE(font.Value()->Has(0xD7)) << "multiplication sign of the island labels";

  std::vector<std::string> texts;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(engine::RenderAssetRoot())) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
    if (!j.is_discarded()) CollectTexts(j, texts);
  }
  EXPECT_FALSE(texts.empty());
  for (const std::string& t : texts)
    for (uint32_t c : engine::DecodeUtf8(t))
      if (c > 0x20) {
        EXPECT_TRUE(font.Value()->Has(c)) << "'" << t << "' needs U+" << std::hex << c;
      }
}

}  // namespace

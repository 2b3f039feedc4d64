// Text: UTF-8 decoding, the glyph atlas of the packaged font and its block-letter stand-in, layout
// and alignment, and the renderer's fallback when the font file is missing or broken.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Log.h"
#include "engine/render/Font.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

// The function-local static loads the font file once, on the first call, and later calls hand out
// the same shared font. The path is resolved at that first call too, so a changed asset root has
// no effect on it afterwards. A failed load is kept as well and comes back as nullptr, so callers
// check the pointer before using it.
std::shared_ptr<engine::Font> PackagedFont() {
  static auto font = engine::Font::LoadFile(engine::RenderAssetFile(engine::Renderer::kDefaultFontPath, ".ttf"));
  return font ? font.Value() : nullptr;
}

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
  struct Case {
    std::string text;
    std::vector<uint32_t> expected;
  };
  // Two literals are split because a hex escape swallows every hex digit after it: "\x972" would
  // be one escape. The first multi-byte case works out as 0xC3 & 0x1F = 3 and 0x97 & 0x3F = 0x17,
  // so 3 * 64 + 0x17 = 0xD7. After a bad continuation the decoder must resume at the offending
  // byte: 0xE2 gives one 0xFFFD, 0x28 survives as '(', and the stray 0xA1 gives its own 0xFFFD.
  const Case cases[] = {
      {"Ab", {'A', 'b'}},
      {"\xC3\x97" "2", {0xD7, '2'}},            // ×2
      {"\xE2\x82\xAC", {0x20AC}},               // €
      {"\xF0\x9F\x98\x80", {0x1F600}},          // four bytes
      {"\xFF" "a", {0xFFFD, 'a'}},              // not a lead byte
      {"\xC3", {0xFFFD}},                       // cut short
      {"\xE2\x28\xA1", {0xFFFD, '(', 0xFFFD}},  // bad continuation
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::DecodeUtf8(c.text), c.expected) << c.text;
}

TEST(Font, PackagedFontHasTheGlyphsTheGameShows) {
  auto font = PackagedFont();
  ASSERT_NE(font, nullptr) << "assets/Fonts font missing";
  EXPECT_FALSE(font->IsFallback());
  // Code points beyond ASCII are in the list too: 0xD7 is the multiplication sign, 0xE9 is é and
  // 0x20AC the euro sign. The casts give the braced list a single element type, which the
  // range-for needs.
  for (uint32_t cp : {uint32_t('A'), uint32_t('z'), uint32_t('0'), uint32_t('?'), 0xD7u, 0xE9u, 0x20ACu}) {
    EXPECT_TRUE(font->Has(cp)) << cp;
    const engine::Glyph* g = font->Find(cp);
    // Must be an ASSERT, since the next checks dereference the glyph.
    ASSERT_NE(g, nullptr);
    EXPECT_GT(g->advance, 0.0f);
    EXPECT_LT(g->uvMin.x, g->uvMax.x);
  }
  // A character it lacks shows as '?'.
  EXPECT_EQ(font->Find(0x4E2D), font->Find('?'));
  // The atlas really holds coverage.
  size_t lit = 0;
  // Each comparison adds 0 or 1, so this counts the texels covered by more than about half of 255.
  // An atlas left blank would still pass the metric checks above, but not this one.
  for (uint8_t v : font->Atlas()) lit += v > 128;
  EXPECT_GT(lit, 1000u);
}

TEST(Font, BrokenDataGivesAnErrorNamingTheSource) {
  // A hundred bytes of value 7 stand in for a damaged file. The second argument is the name that
  // has to turn up in the error text, because the bytes alone could not tell a reader which asset
  // is at fault.
  auto bad = engine::Font::FromTrueType(std::vector<uint8_t>(100, 7), "Fonts/Broken");
  ASSERT_FALSE(bad.Ok());
  EXPECT_NE(bad.ErrorMessage().find("Fonts/Broken"), std::string::npos);
  auto missing = engine::Font::LoadFile("/nonexistent/Font.ttf");
  ASSERT_FALSE(missing.Ok());
  EXPECT_NE(missing.ErrorMessage().find("/nonexistent/Font.ttf"), std::string::npos);
  EXPECT_NE(missing.ErrorMessage().find("not found"), std::string::npos);
}

TEST(TextLayout, LinesAdvancesAndAlignment) {
  // Expected values are computed from each font's own metrics, so the same checks hold for the
  // packaged font and for the block letters.
  for (auto font : {PackagedFont(), engine::Font::Fallback()}) {
    ASSERT_NE(font, nullptr);
    SCOPED_TRACE(font->Name());
    const float size = 20.0f;
    // Text size means line height: glyph metrics are multiplied by size / LineHeight(). A font
    // with a line height of 40 laid out at size 20 would have its advances halved.
    const float scale = size / font->LineHeight();
    const float wA = font->Find('A')->advance * scale, wB = font->Find('B')->advance * scale;
    const float wSpace = font->Find(' ')->advance * scale;

    engine::TextBlock one = engine::LayoutText(*font, "AB", size, engine::TextAlignment::Left);
    EXPECT_EQ(one.lineCount, 1);
    EXPECT_EQ(one.quads.size(), 2u);
    // The width is the plain sum of the advances, the last glyph's included, with no kerning
    // between the two letters.
    EXPECT_NEAR(one.size.x, wA + wB, 1e-3f);
    EXPECT_FLOAT_EQ(one.size.y, size);
    EXPECT_LT(one.quads[0].min.x, one.quads[1].min.x);

    // Spaces advance without a quad.
    engine::TextBlock spaced = engine::LayoutText(*font, "A B", size, engine::TextAlignment::Left);
    EXPECT_EQ(spaced.quads.size(), 2u);
    EXPECT_NEAR(spaced.size.x, wA + wSpace + wB, 1e-3f);

    struct Case {
      engine::TextAlignment align;
      float shortLineStart;  // where the second, shorter line begins
    };
    // The lines "AA" and "A" are 2 * wA and wA wide, so the second has wA to spare. Left leaves it
    // all behind the letter, Center puts half in front, Right all of it. With wA = 12 the short
    // line starts at 0, 6 and 12.
    const Case cases[] = {{engine::TextAlignment::Left, 0.0f},
                          {engine::TextAlignment::Center, wA * 0.5f},
                          {engine::TextAlignment::Right, wA}};
    for (const Case& c : cases) {
      engine::TextBlock two = engine::LayoutText(*font, "AA\nA", size, c.align);
      EXPECT_EQ(two.lineCount, 2);
      EXPECT_FLOAT_EQ(two.size.y, 2 * size);
      // The line break makes no quad, so index 2 is the letter of the second line. The ASSERT
      // guards the indexing below.
      ASSERT_EQ(two.quads.size(), 3u);
      // Second line lies one line lower.
      EXPECT_NEAR(two.quads[2].min.y - two.quads[0].min.y, size, 1e-3f);
      // Both quads show the same letter, so the gap between its origin and its left edge cancels
      // out and the difference is purely where the lines begin.
      EXPECT_NEAR(two.quads[2].min.x - two.quads[0].min.x, c.shortLineStart, 1e-3f)
          << static_cast<int>(c.align);
    }
    // Empty text has no lines at all, rather than one empty line.
    EXPECT_EQ(engine::LayoutText(*font, "", size, engine::TextAlignment::Center).lineCount, 0);
    EXPECT_TRUE(engine::LayoutText(*font, "", size, engine::TextAlignment::Center).quads.empty());
  }
}

TEST(TextLayout, CacheGivesWhatLayingOutAgainGives) {
  // The frame builder draws labels and the UI through the cache: a kept layout must be the one
  // its own text, size and alignment give (never a neighbour's), also once it has forgotten
  // everything on filling up or on a change of font.
  auto packaged = PackagedFont();
  ASSERT_TRUE(packaged);
  const std::shared_ptr<engine::Font> fonts[] = {packaged, engine::Font::Fallback()};
  engine::TextLayoutCache cache;
  // Compares exactly, without a tolerance: a kept layout has to equal a fresh one value for value.
  // The quad counts are compared first, so the loop can index both vectors.
  auto same = [](const engine::TextBlock& a, const engine::TextBlock& b) {
    if (a.lineCount != b.lineCount || a.size != b.size || a.quads.size() != b.quads.size()) return false;
    for (size_t i = 0; i < a.quads.size(); ++i)
      if (a.quads[i].min != b.quads[i].min || a.quads[i].max != b.quads[i].max ||
          a.quads[i].uvMin != b.quads[i].uvMin || a.quads[i].uvMax != b.quads[i].uvMax)
        return false;
    return true;
  };
  // The texts and sizes are near neighbours on purpose: "GO" is a prefix of "GO!", "12" differs
  // from "1\n2" only by the break, and a cache that cut sizes to whole numbers would mix up 30 and
  // 30.5.
  const char* texts[] = {"GO", "GO!", "G", "12", "1\n2", ""};
  const float sizes[] = {30.0f, 30.5f, 12.0f};
  const engine::TextAlignment aligns[] = {engine::TextAlignment::Left, engine::TextAlignment::Center,
                                          engine::TextAlignment::Right};
  // One round makes 6 * 3 * 3 = 54 lookups with each font in turn. The second and third rounds
  // therefore ask again for layouts seen before the font changed.
  for (int round = 0; round < 3; ++round)
    for (const auto& font : fonts)
      for (const char* text : texts)
        for (float size : sizes)
          for (auto align : aligns)
            ASSERT_TRUE(same(cache.Get(*font, text, size, align), engine::LayoutText(*font, text, size, align)))
                << text << " " << size << " " << static_cast<int>(align) << " round " << round;
  // A clock that shows a new text every frame: the cache stays bounded and stays right.
  for (int t = 0; t < 3 * static_cast<int>(engine::TextLayoutCache::kMaxEntries); ++t) {
    const std::string clock = std::to_string(t);
    ASSERT_TRUE(same(cache.Get(*packaged, clock, 30.0f, engine::TextAlignment::Center),
                     engine::LayoutText(*packaged, clock, 30.0f, engine::TextAlignment::Center)));
    // Checked after every lookup and not just at the end, so a cache that overshoots its limit and
    // shrinks later fails as well.
    ASSERT_LE(cache.Size(), engine::TextLayoutCache::kMaxEntries);
  }
}

// The asset root and the log sink are set through free or static functions and outlive a single
// test, so they are put back here. The sink matters most: the test's lambda refers to a vector
// that no longer exists by the time TearDown runs, and a later log line would write into it.
class RendererFontTest : public testing_support::EngineTest {
 protected:
  void TearDown() override {
    engine::SetRenderAssetRoot("");
    engine::Log::SetSink({});
    EngineTest::TearDown();
  }
};

TEST_F(RendererFontTest, MissingOrBrokenFontFileFallsBackToBlockLettersWithAnError) {
  testing_support::TempDir dir;
  // The first pass finds no font file under the temporary root. The second finds one at the right
  // path whose content cannot be parsed. Both have to end in the same fallback.
  for (bool broken : {false, true}) {
    if (broken) dir.Write("Fonts/DejaVuSans-Bold.ttf", "this is no font");
    engine::SetRenderAssetRoot(dir.Str());
    std::vector<std::string> errors;
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    // Created after the root and the sink are in place, so an error is caught whether the font
    // loads in the constructor or in GetFont. A new renderer in each pass makes the second pass
    // try the file again.
    engine::Renderer renderer(*engine);
    auto font = renderer.GetFont();
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(font->IsFallback());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("DejaVuSans-Bold.ttf"), std::string::npos) << errors[0];
    // Text still lays out with the stand-in.
    EXPECT_EQ(engine::LayoutText(*font, "GO", 30, engine::TextAlignment::Center).quads.size(), 2u);
    renderer.GetFont();
    EXPECT_EQ(errors.size(), 1u);  // said once
  }
}

}  // namespace

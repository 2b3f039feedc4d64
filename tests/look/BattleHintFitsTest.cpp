// The match's hint fits its box in the authored in-game scene: "TAP! TAP! TAP!" and "GET READY",
// laid out in the game's font at the size the hint swells to under the hardest tapping, are no
// wider than the hint's rectangle (which lies inside the 640-unit-wide canvas).
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Font.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiText.h"
#include "game/framework/BattleHud.h"
#include "tests/look/AuthoredScene.h"

namespace {

TEST(BattleHintFitsTest, TheHintStaysInsideItsBoxAtItsLargest) {
  look::AuthoredScene scene("Ingame");
  ASSERT_TRUE(scene.loaded);
  auto font = engine::Font::LoadFile(engine::RenderAssetFile(engine::Renderer::kDefaultFontPath, ".ttf"));
  ASSERT_TRUE(font) << font.ErrorMessage();

  BattleHud* hud = BattleHud::I();
  ASSERT_NE(hud, nullptr);
  hud->Show(true);  // as the match begins
  engine::UiText* hint = nullptr;
  for (engine::UiText* text : scene.engine.GetWorld().FindObjectsByType<engine::UiText>())
    if (text->GetGameObject().Name() == "Hint") hint = text;
  ASSERT_NE(hint, nullptr);
  const engine::RectLayout* rect = hint->GetComponent<engine::RectLayout>();
  ASSERT_NE(rect, nullptr);
  ASSERT_LE(rect->SizeDelta().x, 640.0f);
  hud->SetEffort(1.0f);  // the hardest tapping swells it most
  for (const char* text : {"TAP! TAP! TAP!", "GET READY"}) {
    const engine::TextBlock block = engine::LayoutText(*font.Value(), text, hint->FontSize(), engine::TextAlignment::Center);
    EXPECT_LE(block.size.x, rect->SizeDelta().x) << text << " at size " << hint->FontSize();
  }
}

}  // namespace

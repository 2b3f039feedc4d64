// The UI draw list: draw order, group alpha, text sizes in pixels, the joystick while held, and
// the list of clickable buttons.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace {

// Builds small canvases, runs a frame with Tick() and reads the list back from UiSystem as plain
// data. Items are checked by index, so the order in which objects are created and the canvases'
// sorting orders are part of the expectations. After a change, the list is fetched again once
// another frame has run.
TEST_F(UiTest, DrawOrderAlphaAndButtons) {
  engine::Screen::Of().SetSize(1280, 2272);  // scale 2
  // Created before the canvas it must cover, so only the sorting order, not the order of creation,
  // can put its image last.
  auto* top = MakeCanvas("Top", true, 10);
  auto* topImage = MakeRect("TopImage", *top, {0, 0}, {10, 10});
  topImage->GetGameObject().AddComponent<engine::UiImage>()->SetColor({0, 0, 1, 1});

  auto* back = MakeCanvas("Back", true, 0);
  auto* popup = MakeRect("Popup", *back, {0, 0}, {400, 300});
  popup->GetGameObject().AddComponent<engine::UiImage>()->SetColor({1, 0, 0, 0.8f});
  popup->GetGameObject().AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
  auto* label = MakeRect("Label", *popup, {0, 50}, {300, 60});
  auto* text = label->GetGameObject().AddComponent<engine::UiText>();
  text->SetText("00:30");
  text->SetFontSize(40);
  auto* next = MakeRect("NextButton", *popup, {0, -80}, {200, 80});
  next->GetGameObject().AddComponent<engine::UiImage>()->SetSprite("Textures/Button");
  next->GetGameObject().AddComponent<engine::Button>();
  // The hidden image must add no item, and the button below that is not interactable must stay out
  // of the button list; the exact counts further down catch either one slipping in.
  auto* hidden = MakeRect("Hidden", *popup, {0, 0}, {10, 10});
  hidden->GetGameObject().AddComponent<engine::UiImage>();
  hidden->GetGameObject().SetActive(false);
  auto* off = MakeRect("Off", *popup, {0, 0}, {10, 10});
  off->GetGameObject().AddComponent<engine::Button>()->SetInteractable(false);

  Tick();
  const engine::UiDrawList& list = engine::UiSystem::Of().DrawList();
  // Popup, label, button image and the top canvas's image. This is an ASSERT because the lines
  // below index into the list.
  ASSERT_EQ(list.items.size(), 4u);
  EXPECT_EQ(list.items[0].kind, engine::UiDrawKind::Rect);  // popup under its children
  EXPECT_FLOAT_EQ(list.items[0].color.a, 0.4f);             // 0.8 x group 0.5
  EXPECT_EQ(list.items[0].rect, popup->ScreenRect());
  EXPECT_EQ(list.items[1].kind, engine::UiDrawKind::Text);
  EXPECT_EQ(list.items[1].text, "00:30");
  EXPECT_FLOAT_EQ(list.items[1].fontSize, 80.0f);  // canvas units x scale 2
  // The label has no group of its own; the 0.5 comes from the CanvasGroup on its parent.
  EXPECT_FLOAT_EQ(list.items[1].color.a, 0.5f);
  EXPECT_EQ(list.items[2].texture, "Textures/Button");
  EXPECT_EQ(list.items[3].color, glm::vec4(0, 0, 1, 1));  // the higher sorting order comes last
  ASSERT_EQ(list.buttons.size(), 1u);
  EXPECT_EQ(list.buttons[0].name, "NextButton");
  // In canvas units the popup's centre is (320, 568), so the button's is (320, 488) and its corner
  // (220, 448); times scale 2 that is (440, 896), with a size of 400 x 160.
  EXPECT_EQ(list.buttons[0].rect, (engine::Rect{440, 896, 400, 160}));
  EXPECT_EQ(list.screenSize, glm::vec2(1280, 2272));

  popup->GetGameObject().SetActive(false);
  Tick();
  // Switching the popup off takes its label and button with it, leaving only the image on the
  // other canvas.
  EXPECT_EQ(engine::UiSystem::Of().DrawList().items.size(), 1u);
  EXPECT_TRUE(engine::UiSystem::Of().DrawList().buttons.empty());
}

// The stick adds nothing to the list at rest, then two items centred on the finger while it is
// held. Each scripted touch needs a Tick() before the list can show it.
TEST_F(UiTest, JoystickDrawnOnlyWhileHeld) {
  auto* canvas = MakeCanvas();
  Create("Stick", &canvas->GetTransform())->AddComponent<engine::Joystick>();
  Tick();
  EXPECT_TRUE(engine::UiSystem::Of().DrawList().items.empty());
  script->TouchDown(1, {100, 200});
  Tick();
  const auto& items = engine::UiSystem::Of().DrawList().items;
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].kind, engine::UiDrawKind::Circle);
  EXPECT_EQ(items[0].rect.Center(), glm::vec2(100, 200));
  // The width is the base's diameter, twice the 81 px radius.
  EXPECT_FLOAT_EQ(items[0].rect.width, 162.0f);  // 0.3 x 540
  script->TouchUp(1);
  Tick();
  EXPECT_TRUE(engine::UiSystem::Of().DrawList().items.empty());
}

}  // namespace

namespace {

// A border reaches the list only when the image is of type Sliced and has a sprite; otherwise the
// slice is zero, whatever border was set.
TEST_F(UiTest, SlicedImagesCarryTheirBorderInScreenPixelsPerSpritePixel) {
  engine::Screen::Of().SetSize(1280, 2272);  // canvas scale 2
  auto* canvas = MakeCanvas();
  auto* panel = MakeRect("Panel", *canvas, {0, 0}, {300, 200});
  auto* image = panel->GetGameObject().AddComponent<engine::UiImage>();
  image->SetSprite("Sprites/Ui/Panel");
  image->SetBorder({24, 20, 24, 28});
  image->SetBorderScale(0.5f);
  auto* plain = MakeRect("Plain", *canvas, {0, 0}, {30, 20});
  auto* colour = plain->GetGameObject().AddComponent<engine::UiImage>();
  colour->SetType(engine::UiImageType::Sliced);  // sliced without a sprite: a plain rectangle
  colour->SetBorder({4, 4, 4, 4});
  Tick();
  {
    // The inner scope ends this reference before the type changes, and the list is fetched anew
    // after the next frame.
    const auto& items = engine::UiSystem::Of().DrawList().items;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].slice, glm::vec4(0.0f));  // Simple: the border is not used
    EXPECT_EQ(items[1].slice, glm::vec4(0.0f));
  }
  image->SetType(engine::UiImageType::Sliced);
  Tick();
  const auto& items = engine::UiSystem::Of().DrawList().items;
  ASSERT_EQ(items.size(), 2u);
  // The border stays in sprite pixels and only sliceScale carries the conversion, so here the 24
  // px left edge covers 24 screen pixels.
  EXPECT_EQ(items[0].slice, glm::vec4(24, 20, 24, 28));
  EXPECT_FLOAT_EQ(items[0].sliceScale, 1.0f);  // 0.5 canvas units per sprite pixel x scale 2
}

}  // namespace

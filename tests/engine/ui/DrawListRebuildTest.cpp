// The UI draw list is rebuilt only when asked for and only when the UI changed: after every kind
// of change the list handed out equals one built from scratch, and with nothing changed (or
// nobody asking, as in a run without a renderer) no build runs.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace {

// Everything a list says, as text, so that two lists compare with one readable message.
std::string Describe(const engine::UiDrawList& list) {
  std::ostringstream out;
  out << "screen " << list.screenSize.x << "x" << list.screenSize.y << "\n";
  for (const auto& i : list.items)
    out << static_cast<int>(i.kind) << " " << i.rect.x << "," << i.rect.y << "," << i.rect.width << ","
        << i.rect.height << " rgba " << i.color.r << "," << i.color.g << "," << i.color.b << "," << i.color.a << " '"
        << i.texture << "' '" << i.text << "' " << i.fontSize << " " << static_cast<int>(i.alignment) << "\n";
  for (const auto& b : list.buttons)
    out << "button " << b.name << " " << b.rect.x << "," << b.rect.y << "," << b.rect.width << "," << b.rect.height
        << "\n";
  return out.str();
}

class DrawListRebuildTest : public UiTest {
 protected:
  void Build() {
    canvas = MakeCanvas();
    panel = MakeRect("Panel", *canvas, {0, 0}, {400, 300});
    image = panel->GetGameObject().AddComponent<engine::UiImage>();
    group = panel->GetGameObject().AddComponent<engine::CanvasGroup>();
    auto* label = MakeRect("Label", *panel, {0, 50}, {300, 60});
    text = label->GetGameObject().AddComponent<engine::UiText>();
    text->SetText("00:30");
    button = MakeRect("Button", *panel, {0, -80}, {200, 80});
    button->GetGameObject().AddComponent<engine::Button>();
    other = MakeRect("Other", *canvas, {100, 100}, {50, 50});
    other->GetGameObject().AddComponent<engine::UiImage>();
    Create("Stick", &canvas->GetTransform())->AddComponent<engine::Joystick>();
  }
  engine::UiSystem& Ui() { return engine::UiSystem::Of(); }

  engine::Canvas* canvas = nullptr;
  engine::RectLayout* panel = nullptr;
  engine::RectLayout* button = nullptr;
  engine::RectLayout* other = nullptr;
  engine::UiImage* image = nullptr;
  engine::UiText* text = nullptr;
  engine::CanvasGroup* group = nullptr;
};

TEST_F(DrawListRebuildTest, ListAfterEveryKindOfChangeEqualsAFreshBuild) {
  Build();
  Tick();
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"image colour", [&] { image->SetColor({1, 0, 0, 1}); }},
      {"image sprite", [&] { image->SetSprite("Textures/Button"); }},
      {"text", [&] { text->SetText("00:29"); }},
      {"font size", [&] { text->SetFontSize(20); }},
      {"alignment", [&] { text->SetAlignment(engine::UiTextAlignment::UpperLeft); }},
      {"layout position", [&] { panel->SetAnchoredPosition({10, 20}); }},
      {"layout size", [&] { button->SetSizeDelta({220, 90}); }},
      {"layout anchors", [&] { other->SetStretch(); }},
      {"group alpha", [&] { group->SetAlpha(0.25f); }},
      {"button interactable", [&] { button->GetGameObject().GetComponent<engine::Button>()->SetInteractable(false); }},
      {"object switched off", [&] { other->GetGameObject().SetActive(false); }},
      {"object switched on", [&] { other->GetGameObject().SetActive(true); }},
      {"component disabled", [&] { image->SetEnabled(false); }},
      {"component enabled", [&] { image->SetEnabled(true); }},
      {"image added", [&] { button->GetGameObject().AddComponent<engine::UiImage>(); }},
      {"object destroyed", [&] { engine::Destroy(&other->GetGameObject()); }},
      {"re-parented", [&] { button->GetTransform().SetParent(&canvas->GetTransform(), false); }},
      {"canvas order", [&] { canvas->SetSortingOrder(3); }},
      {"screen size", [&] { engine::Screen::Of().SetSize(1080, 1920); }},
      {"finger down on the stick", [&] { script->TouchDown(1, {100, 200}); }},
      {"finger moved", [&] { script->TouchMove(1, {130, 260}); }},
      {"finger up", [&] { script->TouchUp(1); }},
  };
  for (const auto& [name, change] : changes) {
    const long before = Ui().DrawListBuilds();
    change();
    Tick();
    const std::string handedOut = Describe(Ui().DrawList());
    EXPECT_GT(Ui().DrawListBuilds(), before) << name << " did not rebuild the list";
    EXPECT_EQ(handedOut, Describe(Ui().BuildDrawList())) << "after: " << name;
  }
}

TEST_F(DrawListRebuildTest, NoChangeNoBuildAndNobodyAskingNoBuild) {
  Build();
  Tick();
  (void)Ui().DrawList();
  const long built = Ui().DrawListBuilds();
  // Frames in which nothing of the UI changes, the list asked for each frame: no build.
  for (int i = 0; i < 5; ++i) {
    text->SetText("00:30");  // the same text again is no change
    Tick();
    (void)Ui().DrawList();
  }
  EXPECT_EQ(Ui().DrawListBuilds(), built);
  // Frames that change the UI while nobody asks for the list (a run without a renderer): no build
  // until it is asked for, and then one.
  for (int i = 0; i < 5; ++i) {
    text->SetText(std::to_string(i));
    Tick();
  }
  EXPECT_EQ(Ui().DrawListBuilds(), built);
  EXPECT_EQ(Ui().DrawList().items[1].text, "4");
  EXPECT_EQ(Ui().DrawListBuilds(), built + 1);
}

}  // namespace

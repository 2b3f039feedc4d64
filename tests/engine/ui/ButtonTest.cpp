// Buttons: clicks from scripted touches and the mouse at their rectangle (down and up over the
// same button), what shields them, UI groups, and Click() for headless runs.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace {

// Screen 1280 x 2272 (scale factor 2); the button is 100 x 100 canvas units at the centre, so
// 200 x 200 pixels from (540, 1036) to (740, 1236).
constexpr glm::vec2 kInside{600, 1100};
// Misses the button on both axes, as 500 < 540 and 1000 < 1036.
constexpr glm::vec2 kOutside{500, 1000};

// Builds a canvas, a stretched panel and one button whose listener counts clicks. Tests either
// script pointer input and let frames deliver it, or call Click and ButtonAt directly. The Make
// helpers place something over the button, and what is created later on the same panel is drawn on
// top, so call them after SetUp.
class ButtonTest : public UiTest {
 public:
  void SetUp() override {
    UiTest::SetUp();
    // The table test calls SetUp repeatedly on the same fixture object, where the member
    // initialiser does not run again.
    clicks = 0;
    engine::Screen::Of().SetSize(1280, 2272);
    canvas = MakeCanvas();
    panel = MakeRect("Panel", *canvas, {0, 0}, {0, 0});
    // Stretching makes the panel fill the canvas despite its zero size, which puts the centred
    // button at the middle of the screen, pixel (640, 1136).
    panel->SetStretch();
    auto* rect = MakeRect("Next", *panel, {0, 0}, {100, 100});
    rect->GetGameObject().AddComponent<engine::UiImage>();
    button = rect->GetGameObject().AddComponent<engine::Button>();
    button->OnClick().AddListener([this] { ++clicks; });
  }
  // A 300 x 300 image over the button (drawn after it, so on top).
  engine::UiImage* MakeCover(bool raycastTarget) {
    auto* cover = MakeRect("Cover", *panel, {0, 0}, {300, 300});
    auto* image = cover->GetGameObject().AddComponent<engine::UiImage>();
    image->SetRaycastTarget(raycastTarget);
    return image;
  }
  // Same size and place as the image cover, but the raycast setting is left alone, so the case
  // relies on the default of a text.
  void MakeTextCover() {
    auto* cover = MakeRect("Label", *panel, {0, 0}, {300, 300});
    cover->GetGameObject().AddComponent<engine::UiText>()->SetText("Next");
  }
  // A second, full-screen canvas with a higher sorting order and an image covering everything.
  void MakeOverlayCanvas() {
    // The shield is on another canvas, so the sorting order of 5 decides what is on top, not the
    // order within the panel.
    auto* overlay = MakeCanvas("Overlay", true, 5);
    auto* shield = MakeRect("Shield", *overlay, {0, 0}, {0, 0});
    shield->SetStretch();
    shield->GetGameObject().AddComponent<engine::UiImage>();
  }

  // SetUp assigns these three anew; a pointer copied before a rebuild belongs to the previous
  // case.
  engine::Canvas* canvas = nullptr;
  engine::RectLayout* panel = nullptr;
  engine::Button* button = nullptr;
  int clicks = 0;
};

TEST_F(ButtonTest, PointerSequences) {
  struct Case {
    const char* what;
    // May be null, meaning the plain scene from SetUp is used; the loop tests it before calling.
    std::function<void(ButtonTest&)> setup;
    std::function<void(engine::ScriptedInputBackend&)> act;
    int clicks;
  };
  using S = engine::ScriptedInputBackend;
  const Case cases[] = {
      {"tap inside", nullptr, [](S& s) { s.Tap(1, kInside); }, 1},
      {"tap outside", nullptr, [](S& s) { s.Tap(1, kOutside); }, 0},
      {"down inside, up outside", nullptr,
       [](S& s) {
         s.TouchDown(1, kInside);
         // At puts the move and the release on later frames, so the press, the move and the
         // release are seen separately.
         s.At(1, [](S& s2) { s2.TouchMove(1, kOutside); });
         s.At(2, [](S& s2) { s2.TouchUp(1); });
       },
       0},
      {"down outside, up inside", nullptr,
       [](S& s) {
         s.TouchDown(1, kOutside);
         s.At(1, [](S& s2) { s2.TouchMove(1, kInside); });
         s.At(2, [](S& s2) { s2.TouchUp(1); });
       },
       0},
      {"cancelled", nullptr,
       [](S& s) {
         s.TouchDown(1, kInside);
         s.At(1, [](S& s2) { s2.TouchCancel(1); });
       },
       0},
      {"mouse click", nullptr,
       [](S& s) {
         s.MouseMove(kInside);
         s.MouseDown(0);
         s.At(1, [](S& s2) { s2.MouseUp(0); });
       },
       1},
      {"mouse click within one frame", nullptr,
       [](S& s) {
         // Press and release arrive in the same frame, so a click must come from the events;
         // comparing the button state between frames would miss it.
         s.MouseMove(kInside);
         s.MouseDown(0);
         s.MouseUp(0);
       },
       1},
      {"two fingers tap it", nullptr,
       [](S& s) {
         s.Tap(1, kInside);
         // The second finger lands at (620, 1100), still inside. Touches are followed by id, so
         // both count.
         s.Tap(2, kInside + glm::vec2(20, 0));
       },
       2},
      {"covered by an image", [](ButtonTest& t) { t.MakeCover(true); }, [](S& s) { s.Tap(1, kInside); }, 0},
      {"covered by a text (lets touches through)", [](ButtonTest& t) { t.MakeTextCover(); },
       [](S& s) { s.Tap(1, kInside); }, 1},
      {"cover that is not a raycast target", [](ButtonTest& t) { t.MakeCover(false); },
       [](S& s) { s.Tap(1, kInside); }, 1},
      {"cover in a group that does not block", [](ButtonTest& t) {
         t.MakeCover(true)->GetGameObject().AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
       },
       [](S& s) { s.Tap(1, kInside); }, 1},
      {"group above not interactable",
       [](ButtonTest& t) { t.panel->GetGameObject().AddComponent<engine::CanvasGroup>()->SetInteractable(false); },
       [](S& s) { s.Tap(1, kInside); }, 0},
      {"button not interactable", [](ButtonTest& t) { t.button->SetInteractable(false); },
       [](S& s) { s.Tap(1, kInside); }, 0},
      {"button inactive", [](ButtonTest& t) { t.button->GetGameObject().SetActive(false); },
       [](S& s) { s.Tap(1, kInside); }, 0},
      {"canvas of higher order on top", [](ButtonTest& t) { t.MakeOverlayCanvas(); },
       [](S& s) { s.Tap(1, kInside); }, 0},
  };
  for (const auto& c : cases) {
    // GoogleTest has already run SetUp before the body and runs TearDown after it, so tearing down
    // first keeps the calls paired.
    TearDown();
    SetUp();
    if (c.setup) c.setup(*this);
    c.act(*script);
    // Outlasts the latest step scheduled in the table, At(2), so a release is handled before the
    // count is read.
    Tick(4);
    EXPECT_EQ(clicks, c.clicks) << c.what;
  }
}

TEST_F(ButtonTest, ClickFiresListenersInOrderOnlyWhenInteractable) {
  std::vector<int> order;
  int selfRemoving = 0;
  button->OnClick().AddListener([&] { order.push_back(1); });
  // Declared before the listener, which captures it by reference and reads the id that AddListener
  // returns afterwards.
  int id = 0;
  id = button->OnClick().AddListener([&] {
    order.push_back(2);
    ++selfRemoving;
    // Removes the listener while the event is still calling it; the event must cope with its list
    // changing during a click.
    button->OnClick().RemoveListener(id);
  });
  EXPECT_TRUE(button->Click());
  EXPECT_TRUE(button->Click());
  // The first click runs 1 and 2, the second just 1 because 2 has removed itself. The fixture's
  // own listener counts both clicks.
  EXPECT_EQ(order, (std::vector<int>{1, 2, 1}));
  EXPECT_EQ(selfRemoving, 1);
  EXPECT_EQ(clicks, 2);

  button->SetInteractable(false);
  EXPECT_FALSE(button->Click());
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, ButtonAtFindsTopmostInteractable) {
  auto* ui = &engine::UiSystem::Of();
  EXPECT_EQ(ui->ButtonAt(kInside), button);
  EXPECT_EQ(ui->ButtonAt(kOutside), nullptr);
  // A child image of the button still presses the button.
  auto* icon = MakeRect("Icon", *button, {0, 0}, {20, 20});
  icon->GetGameObject().AddComponent<engine::UiImage>();
  // The icon covers 40 x 40 pixels around this point, so the hit lands on the child image and must
  // be passed up to the button that is its parent.
  EXPECT_EQ(ui->ButtonAt({640, 1136}), button);
}

}  // namespace


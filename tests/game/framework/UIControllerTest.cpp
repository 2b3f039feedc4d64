// UIController: the countdown label for 60, 0, 2.5 and 90 seconds, the clear popup when the time is
// used up, the "00:{0:00}" format, and a destroyed HUD never opening a popup.
#include "game/framework/UIController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/ui/UiTypes.h"
#include "game/framework/HudTypes.h"
#include "game/core/Parameter.h"
#include "game/framework/ClearPopup.h"
#include "game/framework/VeskPopupManager.h"
#include "tests/support/EngineFixture.h"

namespace {

// Plays the HUD countdown from StartTimer to the clear popup. The fixture supplies what
// UIController works with: a Parameter holding the general data, a popup manager with a closed
// clear popup, and a hidden label. StartTimer takes the play time from the general data, shows the
// label and starts the timer; each tick rewrites the label and the completion opens the popup.
// Tests set PlayTime before calling StartTimer, then advance frames and read the label and the
// popup count.
class UIControllerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    general = std::make_shared<GeneralData>();
    // The test and Parameter share this object, so a PlayTime written later through general is
    // what StartTimer sees.
    Create("Parameter")->AddComponent<Parameter>()->SetGeneral(general);
    engine::GameObject* popupRoot = Create("Popups");
    popups = popupRoot->AddComponent<VeskPopupManager>();
    // The popups sit under a root of their own, so they outlive the HUD in the test that destroys
    // it.
    engine::GameObject* clear = Create("Clear", &popupRoot->GetTransform());
    clear->SetActive(false);
    popups->SetClearPopup(clear->AddComponent<ClearPopup>());

    engine::GameObject* hud = Create("HUD");
    ui = hud->AddComponent<UIController>();
    labelObject = Create("RemainTime", &hud->GetTransform());
    labelObject->SetActive(false);
    label = labelObject->AddComponent<engine::UiText>();
    ui->SetRemainTimeLabel(label);
  }

  // The label's texts while the countdown runs for `seconds`, one entry per change.
  std::vector<std::string> RunAndCollect(double seconds) {
    std::vector<std::string> texts{label->Text()};
    // Counts frames at 60 per second. Adding 0.5 rounds to the nearest frame, because the cast
    // cuts off the fraction and a product such as 59.9 * 60 may land just below 3594.
    const long frames = static_cast<long>(seconds * 60.0 + 0.5);
    for (long i = 0; i < frames; ++i) {
      Tick();
      // Comparing with the last entry keeps one text per change although the label is read each
      // frame.
      if (label->Text() != texts.back()) texts.push_back(label->Text());
    }
    return texts;
  }

  std::shared_ptr<GeneralData> general;
  VeskPopupManager* popups = nullptr;
  UIController* ui = nullptr;
  engine::GameObject* labelObject = nullptr;
  engine::UiText* label = nullptr;
};

TEST_F(UIControllerTest, SixtySecondsCountDownToOneThenOpenTheClearPopup) {
  general->PlayTime = 60.0f;
  ui->StartTimer();
  EXPECT_TRUE(labelObject->ActiveSelf());
  EXPECT_EQ(label->Text(), "00:60");
  std::vector<std::string> texts = RunAndCollect(59.9);
  // Entry i shows 60 - i, so the sixty texts run from 60 down to 1.
  ASSERT_EQ(texts.size(), 60u);
  EXPECT_EQ(texts[1], "00:59");
  EXPECT_EQ(texts[50], "00:10");
  EXPECT_EQ(texts[51], "00:09");
  EXPECT_EQ(texts.back(), "00:01");
  EXPECT_EQ(popups->ClearPopupOpenCount(), 0);
  RunSeconds(0.2);
  EXPECT_EQ(popups->ClearPopupOpenCount(), 1);
  EXPECT_TRUE(popups->IsClearPopupOpen());
  EXPECT_EQ(label->Text(), "00:01");  // 00:00 is never shown
  EXPECT_TRUE(ui->Timer().IsPlaying());
}

// One play per case: the first time-out of a play is the one that counts.
struct PlayTimeCase {
  float playTime;
  std::vector<std::string> texts;
  // Seconds from StartTimer to the popup, which opens on a whole tick: 2.5 s of play time ends at
  // 3 s. Zero selects the branch where it opens at once.
  double popupAfter;
};

class UIControllerPlayTimeTest : public UIControllerTest, public testing::WithParamInterface<PlayTimeCase> {};

TEST_P(UIControllerPlayTimeTest, LabelAndPopupForShortAndLongPlayTimes) {
  const PlayTimeCase& c = GetParam();
  SCOPED_TRACE(testing::Message() << "PlayTime " << c.playTime);
  const int before = popups->ClearPopupOpenCount();
  general->PlayTime = c.playTime;
  ui->StartTimer();
  if (c.popupAfter == 0.0) {
    // Nothing to count: the popup opens inside StartTimer, and the label keeps its first text.
    EXPECT_EQ(popups->ClearPopupOpenCount(), before + 1);
    EXPECT_EQ(label->Text(), c.texts[0]);
  } else {
    // Stops 0.05 s early, so the popup must still be closed here and open after the 0.1 s below.
    std::vector<std::string> texts = RunAndCollect(c.popupAfter - 0.05);
    // A case may list just the first texts, as the 90 second one does. Too few collected texts are
    // not padded, so they still fail the comparison.
    if (c.texts.size() < texts.size()) texts.resize(c.texts.size());
    EXPECT_EQ(texts, c.texts);
    EXPECT_EQ(popups->ClearPopupOpenCount(), before);
    RunSeconds(0.1);
    EXPECT_EQ(popups->ClearPopupOpenCount(), before + 1);
  }
  // The manager and the popup each report the result, and both must say that time ran out.
  EXPECT_EQ(popups->Result(), PlayResult::TimeOut);
  EXPECT_EQ(popups->GetClearPopup()->Result(), PlayResult::TimeOut);
}

INSTANTIATE_TEST_SUITE_P(PlayTimes, UIControllerPlayTimeTest,
                         testing::Values(PlayTimeCase{0.0f, {"00:00"}, 0.0},
                                         PlayTimeCase{2.5f, {"00:03", "00:02", "00:01"}, 3.0},
                                         PlayTimeCase{90.0f, {"00:90", "00:89"}, 90.0}));

TEST_F(UIControllerTest, StartingAgainRestartsFromTheFullPlayTime) {
  general->PlayTime = 5.0f;
  ui->StartTimer();
  RunSeconds(3.5);
  // Ticks at 0, 1, 2 and 3 s have shown 5, 4, 3 and 2.
  EXPECT_EQ(label->Text(), "00:02");
  ui->StartTimer();
  EXPECT_EQ(label->Text(), "00:05");
  // That is 8 s after the first start and 4.5 s after the second, so a surviving first run would
  // have opened the popup by now.
  RunSeconds(4.5);
  EXPECT_EQ(popups->ClearPopupOpenCount(), 0);  // the first run would have ended at 5 s
  RunSeconds(1.0);
  EXPECT_EQ(popups->ClearPopupOpenCount(), 1);
}

TEST_F(UIControllerTest, ADestroyedHudNeverOpensThePopup) {
  general->PlayTime = 2.0f;
  ui->StartTimer();
  RunSeconds(1.0);
  // One second is left to count. The timer belongs to the controller, so the run ends with the
  // object and its completion never reaches the popup manager.
  engine::Destroy(&ui->GetGameObject());
  RunSeconds(5.0);
  EXPECT_EQ(popups->ClearPopupOpenCount(), 0);
  EXPECT_FALSE(popups->IsClearPopupOpen());
}

TEST_F(UIControllerTest, WithoutGeneralDataThereIsNoCountdown) {
  // StartTimer has no play time to read then, so it must leave the label hidden as well as the
  // timer idle.
  Parameter::I()->SetGeneral(nullptr);
  ui->StartTimer();
  EXPECT_FALSE(ui->Timer().IsPlaying());
  EXPECT_FALSE(labelObject->ActiveSelf());
}

TEST_F(UIControllerTest, FormatsWholeSecondsWithTwoDigitsAndNoMinutes) {
  struct Case {
    float seconds;
    const char* text;
  } cases[] = {{60, "00:60"}, {75, "00:75"}, {5, "00:05"}, {0, "00:00"},   {0.5f, "00:01"}, {0.49f, "00:00"},
               {1.5f, "00:02"}, {2.5f, "00:03"}, {9.5f, "00:10"}, {100, "00:100"}, {-5, "00:-05"}};
  // Halves round away from zero: 0.5 gives 01 and 2.5 gives 03, where rounding to even would give
  // 00 and 02. Two digits are a minimum, so 100 keeps all three, and the minus sign comes on top
  // of them.
  for (const Case& c : cases) EXPECT_EQ(UIController::FormatRemainTime(c.seconds), c.text) << c.seconds;
}


// The HUD as a scene names it: the label reference lands and the flag is read.

TEST_F(UIControllerTest, TemplatesWireTheLabel) {
  // The fixture's HUD goes first, with a tick to complete its removal, so that the prefab's
  // controller is the one in play. From here on ui and label no longer point to live objects.
  engine::Destroy(&ui->GetGameObject());
  Tick();
  engine::TypeRegistry& r = engine::TypeRegistry::Global();
  // The prefab names its components by type, so both sets of types must be known before
  // Instantiate.
  engine::RegisterUiTypes(r);
  RegisterHudTypes(r);
  // The label is referred to by the name of a child that appears later in the same text, so the
  // reference can be resolved only once the children exist. The last argument turns exceptions
  // off: malformed text yields a discarded value, which is checked next.
  const engine::Json root = engine::Json::parse(R"({"$type": "Prefab", "name": "HUD",
      "components": [{"type": "UIController", "IsDontDestroy": false, "_remainTime": {"ref": "Time"}}],
      "children": [{"name": "Time", "active": false, "components": [{"type": "UiText"}]}]})",
                                                nullptr, false);
  ASSERT_FALSE(root.is_discarded());
  auto made = engine::Instantiate(engine::Prefab("HUD", "HUD.json", root));
  ASSERT_TRUE(made) << made.ErrorMessage();
  UIController* hud = made.Value()->GetComponent<UIController>();
  ASSERT_NE(hud, nullptr);
  EXPECT_FALSE(hud->IsDontDestroy);
  ASSERT_NE(hud->RemainTimeLabel(), nullptr);
  general->PlayTime = 12.0f;
  hud->StartTimer();
  EXPECT_TRUE(hud->RemainTimeLabel()->GetGameObject().ActiveSelf());
  EXPECT_EQ(hud->RemainTimeLabel()->Text(), "00:12");
}

}  // namespace

// Popups: opening activates the popup, and either popup's button reloads the active scene (at the
// end of the frame) into a fresh copy whose popups are closed again.
#include "game/framework/VeskPopupManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/DataPath.h"
#include "engine/sdk/Sdk.h"
#include "engine/sdk/SimulatedAnalyticsSdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiText.h"
#include "game/framework/VeskGameManager.h"
#include "tests/support/TempDir.h"
#include "game/framework/ClearPopup.h"
#include "game/framework/GameOverPopup.h"
#include "game/framework/GlobalSceneName.h"
#include "game/framework/PopupButtonLock.h"
#include "tests/support/EngineFixture.h"

namespace {

// Drives the popups of VeskPopupManager through real scene loads. The fixture installs a scene
// loader that builds a manager with a closed clear popup and a closed game-over popup, so each
// load yields a fresh set. The tests open a popup, run time past its button's lock-out, click, and
// let the frame end so that the requested scene replaces the old one. Pointers into a scene are
// valid only until the next load, so the tests fetch the manager again through I() afterwards.
constexpr double kPastLock = PopupButtonLock::kLockSeconds + 0.05;

class VeskPopupManagerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A stand-in of the in-game scene: the manager with both popups, closed.
    World().SetSceneLoader([this](engine::World& world, engine::Scene&, const std::string& name) -> engine::Status {
      // Recording the names lets a test tell which scene was requested last, while LoadCount()
      // only tells how many loads there were.
      loads.push_back(name);
      engine::GameObject* root = world.CreateGameObject("Popups");
      auto* manager = root->AddComponent<VeskPopupManager>();
      engine::GameObject* clear = world.CreateGameObject("ClearPopup", &root->GetTransform());
      // The object is switched off before the popup component joins it, so the popup begins closed
      // and its start step waits for the first showing.
      clear->SetActive(false);
      auto* clearPopup = clear->AddComponent<ClearPopup>();
      clearPopup->SetNextButton(world.CreateGameObject("NextBtn", &clear->GetTransform())->AddComponent<engine::Button>());
      engine::GameObject* over = world.CreateGameObject("GameOverPopup", &root->GetTransform());
      over->SetActive(false);
      auto* overPopup = over->AddComponent<GameOverPopup>();
      overPopup->SetRetryButton(world.CreateGameObject("RetryBtn", &over->GetTransform())->AddComponent<engine::Button>());
      manager->SetClearPopup(clearPopup);
      manager->SetGameOverPopup(overPopup);
      return {};
    });
    // This load counts as the first, so a test that never reloads sees a LoadCount() of 1 and one
    // reload makes it 2.
    ASSERT_TRUE(World().LoadSceneNow(GlobalSceneName::INGAME).Ok());
  }

  std::vector<std::string> loads;
};

TEST_F(VeskPopupManagerTest, ShowActivatesOnlyThatPopupAndTwiceChangesNothing) {
  VeskPopupManager* manager = VeskPopupManager::I();
  ASSERT_NE(manager, nullptr);
  // The manager must go away with its scene; if it survived a load, the next play would inherit
  // its open popups and its result.
  EXPECT_FALSE(manager->IsDontDestroy);
  EXPECT_FALSE(manager->IsClearPopupOpen());
  manager->ShowClearPopup();
  EXPECT_TRUE(manager->IsClearPopupOpen());
  EXPECT_FALSE(manager->IsGameOverPopupOpen());
  Tick();
  manager->ShowClearPopup();
  Tick();
  EXPECT_EQ(manager->ClearPopupOpenCount(), 1);
  // A second listener would make a single press run the popup's action twice.
  EXPECT_EQ(manager->GetClearPopup()->NextButton()->OnClick().ListenerCount(), 1u);
  EXPECT_EQ(World().LoadCount(), 1);  // opening reloads nothing
}

TEST_F(VeskPopupManagerTest, EitherButtonReloadsTheActiveSceneAndTheNextPlayStartsClosed) {
  const struct {
    const char* name;
    bool clear;
  } cases[] = {{"clear popup", true}, {"game-over popup", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous round's click replaced the scene, so the manager has to be looked up again
    // here.
    VeskPopupManager* manager = VeskPopupManager::I();
    ASSERT_NE(manager, nullptr);
    c.clear ? manager->ShowClearPopup() : manager->ShowGameOverPopup();
    RunSeconds(kPastLock);  // the popup's start step wires its button, and the lock-out ends
    engine::Button* button =
        c.clear ? manager->GetClearPopup()->NextButton() : manager->GetGameOverPopup()->RetryButton();
    const int loadsBefore = World().LoadCount();
    // A Ref turns false once its object is destroyed, which allows a check after the reload that a
    // raw pointer could not make.
    engine::Ref<VeskPopupManager> old(manager);
    ASSERT_TRUE(button->Click());
    // The popup closes at once; the scene is replaced at the end of the frame.
    EXPECT_FALSE(c.clear ? manager->IsClearPopupOpen() : manager->IsGameOverPopupOpen());
    // The click only requests the load; replacing the scene inside the handler would destroy the
    // button while it is still being clicked.
    EXPECT_EQ(World().LoadCount(), loadsBefore);
    Tick();
    EXPECT_EQ(World().LoadCount(), loadsBefore + 1);
    EXPECT_EQ(loads.back(), GlobalSceneName::INGAME);
    EXPECT_FALSE(old);  // the old scene's manager is gone
    VeskPopupManager* fresh = VeskPopupManager::I();
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->IsClearPopupOpen());
    EXPECT_FALSE(fresh->IsGameOverPopupOpen());
  }
}

// A thumb still tapping when the popup opens presses nothing: the button neither reacts nor shows
// as ready (faint, not in the list of pressable buttons) until the lock-out has passed, then it
// comes up to full and takes the press. A popup opened again locks again.
TEST_F(VeskPopupManagerTest, APopupButtonTakesNoPressForAMomentAfterOpening) {
  const struct {
    const char* name;
    bool clear;
  } cases[] = {{"clear popup", true}, {"game-over popup", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(World().LoadSceneNow(GlobalSceneName::INGAME).Ok());
    VeskPopupManager* manager = VeskPopupManager::I();
    // The lambdas capture by reference, so they follow manager and button when those are pointed
    // at the next scene's objects further down.
    auto open = [&] { c.clear ? manager->ShowClearPopup() : manager->ShowGameOverPopup(); };
    auto isOpen = [&] { return c.clear ? manager->IsClearPopupOpen() : manager->IsGameOverPopupOpen(); };
    open();
    engine::Button* button =
        c.clear ? manager->GetClearPopup()->NextButton() : manager->GetGameOverPopup()->RetryButton();
    auto alpha = [&] {
      const engine::CanvasGroup* group = button->GetComponent<engine::CanvasGroup>();
      // A button without a group counts as fully opaque, so the faintness check also fails if
      // locking never adds a group.
      return group ? group->Alpha() : 1.0f;
    };
    // Taken after this round's own load, so a change in the count can only come from a tap that
    // got through.
    const int loads = World().LoadCount();
    // Taps through the lock-out, one every frame.
    for (double t = 0.0; t < PopupButtonLock::kLockSeconds - 0.05; t += testing_support::kFrame) {
      // The loop stops 0.05 s before the lock-out ends, so that frame rounding cannot carry a tap
      // past the limit.
      Tick();
      ASSERT_FALSE(button->IsInteractable()) << "at " << t << " s";
      ASSERT_FALSE(button->Click()) << "at " << t << " s";
      EXPECT_LT(alpha(), 0.5f) << "drawn faint while locked";
    }
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(World().LoadCount(), loads);
    // 0.1 s covers the 0.05 s left over by the loop with as much to spare; the fade then needs its
    // own time to reach full.
    RunSeconds(0.1 + PopupButtonLock::kFadeSeconds);
    EXPECT_TRUE(button->IsInteractable());
    EXPECT_FLOAT_EQ(alpha(), 1.0f) << "full once it takes presses";
    ASSERT_TRUE(button->Click());
    EXPECT_FALSE(isOpen());
    // Opened again (a fresh scene's popup, or the same one shown once more), it locks again.
    ASSERT_TRUE(World().LoadSceneNow(GlobalSceneName::INGAME).Ok());
    // The load destroyed the old popup and its button, so both pointers are renewed before use.
    manager = VeskPopupManager::I();
    open();
    button = c.clear ? manager->GetClearPopup()->NextButton() : manager->GetGameOverPopup()->RetryButton();
    Tick();
    EXPECT_FALSE(button->Click());
  }
}

TEST_F(VeskPopupManagerTest, RetryReplaysTheSameStageAndReportsTheRetry) {
  testing_support::TempDir data;
  // The data path is set before the stage number is stored, so the preference lands in the
  // temporary directory.
  engine::DataPath::Of().Set(data.Str());
  auto analytics = std::make_shared<engine::SimulatedAnalyticsSdk>();
  engine::Sdk::InstallAnalytics(analytics);
  // The game manager is kept across loads, so it is still there when the retry replaces the scene.
  Create("GameManager")->AddComponent<VeskGameManager>()->IsDontDestroy = true;
  VeskGameManager::SetCurrentStageNum(7);
  VeskPopupManager* manager = VeskPopupManager::I();
  GameOverPopup* popup = manager->GetGameOverPopup();
  engine::UiText* summary = Create("Summary", &popup->GetTransform())->AddComponent<engine::UiText>();
  popup->SetSummaryLabel(summary);
  // The fields are stage, score, level, blocks and highest level. 41.6 is shown as 41, and the
  // highest level, 5, counts from zero and appears as 6; the level 3 is not shown because a
  // highest one is given.
  popup->SetResult({7, 41.6f, 3, 12, 5});
  EXPECT_EQ(summary->Text(), "STAGE 7\nSCORE 41\nTOP LEVEL 6\nBLOCKS 12")
      << "the score whole, as the HUD shows it; the highest level of the play";
  manager->ShowGameOverPopup();
  RunSeconds(kPastLock);
  ASSERT_TRUE(popup->RetryButton()->Click());
  Tick();
  // One load from SetUp and one from the retry.
  EXPECT_EQ(World().LoadCount(), 2);
  EXPECT_EQ(VeskGameManager::CurrentStageNum(), 7) << "the same stage plays again";
  ASSERT_FALSE(analytics->DesignEvents().empty());
  // The event carries the stage number padded to four digits, so stage 7 becomes 0007.
  EXPECT_EQ(analytics->DesignEvents().back().EventId, "Retry:0007");
  // The installed SDK is shared by the whole process, so the recording one is taken out again.
  engine::Sdk::ResetToSimulators();
}

TEST_F(VeskPopupManagerTest, TheFirstEndingOfAPlayCounts) {
  enum Call { Clear, TimeOut, GameOver };
  struct Case {
    std::vector<Call> calls;
    PlayResult result;
    bool clearOpen;
    bool gameOverOpen;
  };
  // A time-out opens the clear popup as well, only with another result. The first call fixes the
  // result, but a later one may still open its popup: after TimeOut then GameOver both are open
  // while the result stays TimeOut.
  const Case cases[] = {
      {{Clear}, PlayResult::Win, true, false},
      {{TimeOut}, PlayResult::TimeOut, true, false},
      {{GameOver}, PlayResult::Lose, false, true},
      {{Clear, TimeOut}, PlayResult::Win, true, false},      // the countdown runs on after the goal
      {{TimeOut, Clear}, PlayResult::TimeOut, true, false},  // too late for the goal
      {{TimeOut, GameOver}, PlayResult::TimeOut, true, true},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(World().LoadSceneNow(GlobalSceneName::INGAME).Ok());
    VeskPopupManager* manager = VeskPopupManager::I();
    std::vector<PlayResult> heard;
    // Each announcement is kept, so a second ending that was announced again would show up as a
    // list of two.
    manager->OnPlayEnd().Subscribe([&](PlayResult r) { heard.push_back(r); }).AddTo(*manager);
    for (Call call : c.calls) {
      if (call == Clear) manager->ShowClearPopup();
      if (call == TimeOut) manager->ShowTimeOutPopup();
      if (call == GameOver) manager->ShowGameOverPopup();
    }
    const std::string name = std::to_string(c.calls.size()) + " calls, first " + std::to_string(c.calls[0]);
    EXPECT_EQ(manager->Result(), c.result) << name;
    EXPECT_EQ(heard, std::vector<PlayResult>{c.result}) << name;
    EXPECT_EQ(manager->IsClearPopupOpen(), c.clearOpen) << name;
    EXPECT_EQ(manager->IsGameOverPopupOpen(), c.gameOverOpen) << name;
    if (c.clearOpen) {
      // The popup holds its own copy of the ending for its text and next scene, and it has to
      // agree with the manager's.
      EXPECT_EQ(manager->GetClearPopup()->Result(), c.result) << name;
    }
  }
}

TEST_F(VeskPopupManagerTest, AfterAWinTheClearPopupGoesOnToItsNextSceneAfterATimeOutItReplays) {
  for (const bool win : {true, false}) {
    ASSERT_TRUE(World().LoadSceneNow(GlobalSceneName::INGAME).Ok());
    VeskPopupManager* manager = VeskPopupManager::I();
    // The next scene is set in both rounds, so the replay after a time-out comes from the result
    // and not from a missing target.
    manager->GetClearPopup()->SetNextScene(GlobalSceneName::GOAL);
    win ? manager->ShowClearPopup() : manager->ShowTimeOutPopup();
    RunSeconds(kPastLock);
    ASSERT_TRUE(manager->GetClearPopup()->NextButton()->Click());
    Tick();
    // The win loads GOAL; the time-out ignores the target and loads INGAME again.
    EXPECT_EQ(loads.back(), win ? GlobalSceneName::GOAL : GlobalSceneName::INGAME) << win;
  }
}

// The text functions are static and work on plain values, so this test needs neither engine nor
// scene.
TEST(ClearPopupText, TellsWhatThePlayAchievedAndWhetherTheTimeRanOut) {
  // The fifth field, the highest level, is left out, so the text falls back to the level: 2 is
  // shown as 3.
  const PlaySummary summary{3, 42.9f, 2, 17};
  // Levels count from 1 on screen, as the HUD counts them.
  EXPECT_EQ(ClearPopup::SummaryText(PlayResult::Win, summary), "STAGE 3\nSCORE 42\nTOP LEVEL 3\nBLOCKS 17")
      << "no highest level given: the level itself";
  EXPECT_EQ(ClearPopup::SummaryText(PlayResult::TimeOut, summary),
            "Time ran out\nSTAGE 3\nSCORE 42\nTOP LEVEL 3\nBLOCKS 17");
  EXPECT_EQ(WholeScoreText(-1.0f), "0");
  // Scores are cut down and not rounded, so a player never sees a point not yet reached; negative
  // scores are shown as 0.
  EXPECT_EQ(WholeScoreText(0.99f), "0");
  EXPECT_EQ(WholeScoreText(1234.5f), "1234");
}

TEST_F(VeskPopupManagerTest, ManagerWithoutPopupsDoesNothing) {
  auto* bare = Create("Bare")->AddComponent<VeskPopupManager>();
  bare->ShowClearPopup();
  bare->ShowGameOverPopup();
  EXPECT_FALSE(bare->IsClearPopupOpen());
  // The counter follows actual openings and not calls, so it stays at zero when there is no popup
  // to open.
  EXPECT_EQ(bare->ClearPopupOpenCount(), 0);
}

}  // namespace

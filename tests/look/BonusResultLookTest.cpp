// The bonus run's result popup in the authored goal scene stands alone: once it opens, the
// islands' "×N" marks are gone, so none reads through the dimmed sea beside its BONUS line.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/core/BonusRun.h"
#include "game/framework/GlobalSceneName.h"
#include "game/goal/BonusResultPopup.h"
#include "game/goal/IslandView.h"
#include "tests/look/AuthoredScene.h"

namespace {

// The islands' multiplier labels that are showing.
int ShownLabels(engine::Engine& engine) {
  int shown = 0;
  for (IslandView* island : engine.GetWorld().FindObjectsByType<IslandView>())
    for (engine::GameObject* child : island->GetGameObject().Children())
      if (child->Name() == "Label" && child->ActiveInHierarchy()) ++shown;
  return shown;
}

TEST(BonusResultLookTest, TheIslandMarksGiveWayToTheResult) {
  look::AuthoredScene scene("Goal");
  ASSERT_TRUE(scene.loaded);
  EXPECT_GE(ShownLabels(scene.engine), 4) << "the run shows every island's multiplier";
  // A won play with no snow left: its bonus run ends where it starts, with the result.
  scene.engine.Of<BonusRun>().Hand({4, 0.0f, 0});
  scene.engine.GetWorld().LoadScene(GlobalSceneName::GOAL);
  scene.Run(0.2);
  BonusResultPopup* popup = engine::FindFirstObjectByType<BonusResultPopup>();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->IsOpen());
  EXPECT_EQ(ShownLabels(scene.engine), 0);
}

}  // namespace

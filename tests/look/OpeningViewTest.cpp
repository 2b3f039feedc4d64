// The opening view shows where the run goes: on stages short and long (the authored list and the
// repeating cycle), the goal gate's banner stands in the picture below the HUD's level bar, so the
// bar never hides the "GOAL" sign.
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Screen.h"
#include "game/stage/StageManager.h"
#include "tests/look/AuthoredScene.h"

namespace {

TEST(OpeningViewTest, TheGoalBannerShowsBelowTheLevelBar) {
  for (const int stage : {1, 2, 5, 7, 10, 20, 50}) {
    SCOPED_TRACE(testing::Message() << "stage " << stage);
    look::AuthoredScene scene("Ingame", stage);
    ASSERT_TRUE(scene.loaded);
    scene.Run(0.3);  // the opening view has settled
    const StageManager* stageManager = StageManager::I();
    ASSERT_TRUE(stageManager && stageManager->Goal());
    const engine::Transform* banner = stageManager->Goal()->GetTransform().Find("Banner");
    ASSERT_NE(banner, nullptr);
    const engine::RectLayout* bar = nullptr;
    for (engine::RectLayout* rect : scene.engine.GetWorld().FindObjectsByType<engine::RectLayout>())
      if (rect->GetGameObject().Name() == "LevelBar") bar = rect;
    ASSERT_NE(bar, nullptr);
    const engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);

    const glm::vec2 screen = engine::Screen::Of().Size();
    const glm::mat4 viewProjection = camera->ProjectionMatrix(screen.x / screen.y) * camera->ViewMatrix();
    const glm::vec3 top = banner->Position() + glm::vec3(0.0f, 0.5f * banner->LossyScale().y, 0.0f);
    const glm::vec4 clip = viewProjection * glm::vec4(top, 1.0f);
    ASSERT_GT(clip.w, 0.0f) << "the gate is in front of the camera";
    const float topPixel = (clip.y / clip.w * 0.5f + 0.5f) * screen.y;  // from the lower edge
    EXPECT_LT(topPixel, bar->ScreenRect().y) << "the banner's top reaches into the level bar";
    EXPECT_GT(topPixel, 0.5f * screen.y) << "the gate stands ahead, in the upper half of the picture";
  }
}

}  // namespace

// The running camera of the authored in-game scene shows the blocks beside the character, not only
// the character: once the opening view has handed over, a point a block column (3 m) to either
// side of the character, level with it, is inside the picture on a portrait screen.
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/ui/Screen.h"
#include "game/core/CharaVM.h"
#include "tests/look/AuthoredScene.h"

namespace {

TEST(RunCameraViewTest, TheNeighbouringBlockColumnsAreInView) {
  look::AuthoredScene scene("Ingame");
  ASSERT_TRUE(scene.loaded);
  ASSERT_LT(engine::Screen::Of().Size().x, engine::Screen::Of().Size().y) << "a portrait screen";
  scene.Run(4.0);  // past the opening view and its blend
  engine::Ref<CharaVM> cache;
  CharaVM* player = CharaVM::FindPlayer(cache);
  const engine::Camera* camera = engine::Camera::Main();
  ASSERT_TRUE(player && camera);
  const glm::vec2 screen = engine::Screen::Of().Size();
  const glm::mat4 viewProjection = camera->ProjectionMatrix(screen.x / screen.y) * camera->ViewMatrix();
  for (const float side : {-3.0f, 3.0f}) {
    const glm::vec3 at = player->GetTransform().Position() + glm::vec3(side, 0.5f, 0.0f);
    const glm::vec4 clip = viewProjection * glm::vec4(at, 1.0f);
    ASSERT_GT(clip.w, 0.0f);
    const float x = clip.x / clip.w;
    EXPECT_GT(x, -1.0f) << side << " m to the side";
    EXPECT_LT(x, 1.0f) << side << " m to the side";
  }
}

}  // namespace

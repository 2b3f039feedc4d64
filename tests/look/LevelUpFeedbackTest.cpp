// The level-up as the player sees it, in the authored in-game scene: a new highest level pops the
// snowball past its new size and back, throws a burst of snow from the ball and shows the banner;
// a level won back after a bridge spend only grows the ball again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiText.h"
#include "game/core/CharaService.h"
#include "game/core/CharaVM.h"
#include "game/framework/PlayFeedback.h"
#include "tests/look/AuthoredScene.h"

namespace {

class LevelUpFeedbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scene.loaded);
    engine::Ref<CharaVM> cache;
    player = CharaVM::FindPlayer(cache);
    feedback = scene.engine.GetWorld().FindFirstObjectByType<PlayFeedback>();
    ASSERT_TRUE(player && player->View() && player->View()->SnowBall() && player->View()->SnowBall()->ScaleRoot());
    ASSERT_NE(feedback, nullptr);
    for (engine::ParticleSystem* ps : scene.engine.GetWorld().FindObjectsByType<engine::ParticleSystem>())
      if (ps->GetGameObject().Name() == "LevelUpBurst") burst = ps;
    ASSERT_NE(burst, nullptr) << "the scene has the level-up burst";
    Run(0.5);
  }
  void Run(double seconds) { scene.Run(seconds); }
  float ScoreFor(int level) { return CharaService::I().GetParam(level)->Score; }
  float BallScale() { return player->View()->SnowBall()->ScaleRoot()->LocalScale().x; }
  float TargetScale() { return player->Prop()->SnowBallScale().Value(); }
  bool BannerShown() {
    for (engine::UiText* text : scene.engine.GetWorld().FindObjectsByType<engine::UiText>())
      if (text->GetGameObject().Name() == "Banner") return text->GetGameObject().ActiveInHierarchy();
    return false;
  }
  // The largest ball scale over the next `seconds`, and where it comes to rest.
  float PeakScaleOver(double seconds) {
    float peak = 0.0f;
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
      scene.engine.Tick(look::kFrame);
      peak = std::max(peak, BallScale());
    }
    return peak;
  }

  look::AuthoredScene scene{"Ingame"};
  CharaVM* player = nullptr;
  PlayFeedback* feedback = nullptr;
  engine::ParticleSystem* burst = nullptr;
};

TEST_F(LevelUpFeedbackTest, ANewHighestLevelPopsTheBallAndAReturnToAnOldOneDoesNot) {
  ASSERT_EQ(player->Prop()->Level().Value(), 0);
  const int levelUps = feedback->LevelUps();
  EXPECT_FALSE(burst->IsPlaying());

  // A new highest level: the pop swells past the new size, then settles onto it.
  player->Prop()->AddScore(ScoreFor(1) + 2.0f);
  ASSERT_EQ(player->Prop()->Level().Value(), 1);
  scene.engine.Tick(look::kFrame);
  EXPECT_EQ(feedback->LevelUps(), levelUps + 1);
  EXPECT_TRUE(BannerShown());
  EXPECT_TRUE(burst->IsPlaying());
  EXPECT_GT(burst->ParticleCount(), 0u);
  const float level1 = TargetScale();
  EXPECT_GT(PeakScaleOver(0.5), level1 * 1.15f) << "the ball pops past its new size";
  Run(1.5);
  EXPECT_NEAR(BallScale(), level1, 1e-3) << "and comes to rest on it";
  EXPECT_FALSE(BannerShown());
  EXPECT_FALSE(burst->IsPlaying());

  // A bridge takes the level away and snow brings it back: the ball grows, nothing celebrates.
  const int spend = static_cast<int>(std::ceil(player->Prop()->Score().Value() - ScoreFor(1))) + 1;
  player->Prop()->RemoveScore(spend);
  ASSERT_EQ(player->Prop()->Level().Value(), 0) << player->Prop()->Score().Value();
  Run(0.5);
  player->Prop()->AddScore(static_cast<float>(spend));
  ASSERT_EQ(player->Prop()->Level().Value(), 1);
  scene.engine.Tick(look::kFrame);
  EXPECT_EQ(feedback->LevelUps(), levelUps + 1);
  EXPECT_FALSE(BannerShown());
  EXPECT_FALSE(burst->IsPlaying());
  EXPECT_LE(PeakScaleOver(0.5), level1 + 1e-3) << "a plain grow, no pop";

  // Past the old best it celebrates again.
  player->Prop()->AddScore(ScoreFor(2));
  ASSERT_GE(player->Prop()->Level().Value(), 2);
  scene.engine.Tick(look::kFrame);
  EXPECT_EQ(feedback->LevelUps(), levelUps + 2);
  EXPECT_TRUE(BannerShown());
}

}  // namespace

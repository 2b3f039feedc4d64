// SnowBallView: the 0.3 s linear size tween, a new size killing the running one where it stands,
// rolling about the rotation root's own x axis, and missing parts doing nothing.
#include "game/core/SnowBallView.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/tween/TweenManager.h"
#include "tests/support/EngineFixture.h"

namespace {

class SnowBallViewTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::GameObject* ball = Create("Ball");
    scaleRoot = &Create("Scale", &ball->GetTransform())->GetTransform();
    rotateRoot = &Create("Rotate", scaleRoot)->GetTransform();
    top = &Create("Top", scaleRoot)->GetTransform();
    top->SetLocalPosition({0, 1, 0});
    view = ball->AddComponent<SnowBallView>();
    view->SetParts(scaleRoot, rotateRoot, top);
  }
  float Scale() const { return scaleRoot->LocalScale().x; }

  engine::Transform* scaleRoot = nullptr;
  engine::Transform* rotateRoot = nullptr;
  engine::Transform* top = nullptr;
  SnowBallView* view = nullptr;
};

TEST_F(SnowBallViewTest, GrowsLinearlyToTheSizeInThreeTenthsOfASecond) {
  view->ChangeSize(2.0f);
  RunSeconds(0.15);
  EXPECT_NEAR(Scale(), 1.5f, 1e-3);  // linear: halfway at half the time
  EXPECT_EQ(scaleRoot->LocalScale(), glm::vec3(Scale()));
  RunSeconds(0.15);
  EXPECT_FLOAT_EQ(Scale(), 2.0f);
  EXPECT_FALSE(view->ScaleTween().IsActive());
}

TEST_F(SnowBallViewTest, ANewSizeKillsTheRunningTweenAndHeadsOnFromWhereItStands) {
  view->ChangeSize(2.0f);
  RunSeconds(0.1);
  const float at = Scale();
  EXPECT_NEAR(at, 1.0f + 1.0f / 3.0f, 1e-3);
  const engine::TweenHandle first = view->ScaleTween();
  view->ChangeSize(3.0f);
  EXPECT_FALSE(first.IsActive());
  RunSeconds(0.15);
  EXPECT_NEAR(Scale(), at + (3.0f - at) * 0.5f, 1e-3);  // only the new tween moves the ball
  RunSeconds(0.1);
  EXPECT_LT(Scale(), 3.0f);  // 0.35 s after the first call: not there yet
  RunSeconds(0.05);
  EXPECT_FLOAT_EQ(Scale(), 3.0f);  // 0.4 s after the first call
  EXPECT_EQ(engine::TweenManager::Find()->ActiveCount(), 0u);
}

TEST_F(SnowBallViewTest, RollsAboutItsOwnXAxis) {
  rotateRoot->SetLocalEulerAngles({0, 90, 0});
  view->Rotate(200.0f, 0.1f);  // 20 degrees
  const glm::quat expected =
      glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)) * glm::angleAxis(glm::radians(20.0f), glm::vec3(1, 0, 0));
  const glm::quat got = rotateRoot->LocalRotation();
  EXPECT_NEAR(std::abs(glm::dot(got, expected)), 1.0f, 1e-5);
}

TEST_F(SnowBallViewTest, MissingPartsDoNothing) {
  SnowBallView* bare = Create("Bare")->AddComponent<SnowBallView>();
  bare->ChangeSize(2.0f);
  bare->Rotate(200.0f, 0.1f);
  Tick(30);
  EXPECT_EQ(bare->TopPoint(), nullptr);
  EXPECT_FALSE(bare->ScaleTween().IsActive());
}

}  // namespace

// Particles and trails: emission, motion under gravity, lifetime, and the trail's laying and ageing.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "tests/support/EngineFixture.h"

namespace {

using testing_support::EngineTest;

// Drives particle systems and trails with hand-picked time steps, so that counts, speeds and
// positions can be worked out beforehand. Simulate advances a particle system by a duration, while
// a trail's Sample takes an absolute time and compares it with the times of its points. One test
// goes through the frame loop instead, to show that particles follow scaled game time.
class EffectsTest : public EngineTest {};

TEST_F(EffectsTest, BurstFliesUpFallsBackAndDies) {
  auto* go = Create("Splash");
  go->GetTransform().SetPosition({1, 2, 3});
  auto* ps = go->AddComponent<engine::ParticleSystem>();
  ps->SetBurstCount(30);
  ps->SetLifetime(1.0f);
  ps->SetStartSpeed(5.0f);
  ps->SetSpreadAngle(0.0f);  // straight up
  ps->SetGravity(1.0f);
  EXPECT_FALSE(ps->IsPlaying());
  ps->Play();
  // Play emits the burst by itself, before any Simulate call.
  ASSERT_EQ(ps->ParticleCount(), 30u);
  EXPECT_TRUE(ps->IsPlaying());
  for (auto& p : ps->Particles()) EXPECT_EQ(p.position, glm::vec3(1, 2, 3));
  const float v0 = ps->Particles()[0].velocity.y;
  EXPECT_GT(v0, 0.0f);
  ps->Simulate(0.1f);
  // Gravity factor 1 takes 9.81 × 0.1 s = 0.981 off the upward speed.
  EXPECT_NEAR(ps->Particles()[0].velocity.y, v0 - 0.981f, 1e-4f);
  EXPECT_NEAR(ps->Particles()[0].velocity.x, 0.0f, 1e-4f);
  EXPECT_GT(ps->Particles()[0].position.y, 2.0f);
  // Lifetimes vary by at most a quarter: after 1.3 s all are gone and the system stops.
  for (int i = 0; i < 12; ++i) ps->Simulate(0.1f);
  // Simulated so far: 0.1 + 12 × 0.1 = 1.3 s, just past the longest possible life of 1.25 s.
  EXPECT_EQ(ps->ParticleCount(), 0u);
  EXPECT_FALSE(ps->IsPlaying());
}

TEST_F(EffectsTest, RateEmitsOverTheDurationAndStopEndsEmission) {
  struct Case {
    float rate, duration, step;
    int steps;
    bool stopEarly;
    size_t expected;
  };
  // The second case runs 20 × 0.05 = 1 s, but its stream lasts only 0.5 s, so it too ends with 0.5
  // × 10 = 5 particles.
  const Case cases[] = {
      {10.0f, 1.0f, 0.05f, 10, false, 5},   // half a second at 10 per second
      {10.0f, 0.5f, 0.05f, 20, false, 5},   // duration ends the stream
      {10.0f, 5.0f, 0.05f, 10, true, 0},    // stopped at once
  };
  for (const Case& c : cases) {
    auto* go = Create("Stream");
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    // No burst and a very long life: the final count is then exactly what the rate emitted.
    ps->SetBurstCount(0);
    ps->SetLifetime(100.0f);
    ps->SetEmissionRate(c.rate);
    ps->SetDuration(c.duration);
    ps->Play();
    if (c.stopEarly) ps->Stop();
    for (int i = 0; i < c.steps; ++i) ps->Simulate(c.step);
    EXPECT_EQ(ps->ParticleCount(), c.expected) << "rate " << c.rate << " duration " << c.duration;
  }
}

TEST_F(EffectsTest, SizeAndColourBlendOverLifeAndTheCapHolds) {
  auto* ps = Create("P")->AddComponent<engine::ParticleSystem>();
  ps->SetSizeOverLife(1.0f, 0.0f);
  ps->SetColorOverLife({1, 1, 1, 1}, {0, 0, 1, 0});
  // A quarter of the way from 1 to 0 is 0.75.
  EXPECT_FLOAT_EQ(ps->SizeAt(0.25f), 0.75f);
  EXPECT_EQ(ps->ColorAt(0.5f), glm::vec4(0.5f, 0.5f, 1.0f, 0.5f));
  // Far more than the cap allows; the surplus is dropped and the burst still plays.
  ps->SetBurstCount(5000);
  ps->Play();
  EXPECT_EQ(ps->ParticleCount(), ps->MaxParticles());
}

TEST_F(EffectsTest, SameSeedSameParticles) {
  auto* a = Create("A")->AddComponent<engine::ParticleSystem>();
  auto* b = Create("B")->AddComponent<engine::ParticleSystem>();
  a->Play();
  b->Play();
  ASSERT_EQ(a->ParticleCount(), b->ParticleCount());
  // Exact equality is intended: neither system was given a seed, so both start from the same
  // default and must draw the same numbers.
  for (size_t i = 0; i < a->ParticleCount(); ++i) EXPECT_EQ(a->Particles()[i].velocity, b->Particles()[i].velocity);
  // And the directions do spread.
  EXPECT_NE(a->Particles()[0].velocity, a->Particles()[1].velocity);
}

TEST_F(EffectsTest, PlaysInGameTimeThroughTheFrameLoop) {
  auto* ps = Create("P")->AddComponent<engine::ParticleSystem>();
  ps->SetLifetime(0.5f);
  ps->Play();
  // The time scale is global, so it is put back to 1 before the second run, which also needs it to
  // age the particles.
  engine::Time::SetTimeScale(0.0f);
  Tick(60);
  EXPECT_GT(ps->ParticleCount(), 0u);  // frozen with the game
  engine::Time::SetTimeScale(1.0f);
  Tick(60);
  EXPECT_EQ(ps->ParticleCount(), 0u);
}

TEST_F(EffectsTest, TrailLaysPointsAsItMovesAndForgetsOldOnes) {
  auto* go = Create("Trail");
  auto* trail = go->AddComponent<engine::TrailRenderer>();
  trail->SetTime(1.0f);
  trail->SetMinVertexDistance(0.5f);
  trail->Sample(0.0);
  ASSERT_EQ(trail->Points().size(), 1u);
  trail->Sample(0.1);  // not moved: nothing new
  EXPECT_EQ(trail->Points().size(), 1u);
  go->GetTransform().SetPosition({0, 0, 0.2f});
  trail->Sample(0.2);  // a head point follows the object
  ASSERT_EQ(trail->Points().size(), 2u);
  go->GetTransform().SetPosition({0, 0, 0.4f});
  trail->Sample(0.3);
  ASSERT_EQ(trail->Points().size(), 2u);
  EXPECT_EQ(trail->Points().back().position, glm::vec3(0, 0, 0.4f));
  go->GetTransform().SetPosition({0, 0, 1.0f});
  // Now 1.0 from the point at the origin, over the 0.5 minimum. The head is fixed in place, so the
  // count stays at 2.
  trail->Sample(0.4);  // far enough: the head becomes a fixed point
  ASSERT_EQ(trail->Points().size(), 2u);
  go->GetTransform().SetPosition({0, 0, 2.0f});
  trail->Sample(0.5);
  ASSERT_EQ(trail->Points().size(), 3u);
  // At 1.2 the point from 0.4 is 0.8 s old and stays, so it becomes the front.
  trail->Sample(1.2);  // the point laid at 0.0 is older than a second
  EXPECT_EQ(trail->Points().size(), 2u);
  EXPECT_EQ(trail->Points().front().position, glm::vec3(0, 0, 1.0f));
  trail->SetEmitting(false);
  go->GetTransform().SetPosition({0, 0, 5.0f});
  trail->Sample(1.3);
  EXPECT_EQ(trail->Points().size(), 2u);  // not emitting: nothing laid, still ageing
  // At 1.45 the point from 0.4 is 1.05 s old and goes as well.
  trail->Sample(1.45);
  EXPECT_EQ(trail->Points().size(), 1u);
}

TEST_F(EffectsTest, TrailWidthFollowsTheObjectsXScale) {
  auto* parent = Create("Ball");
  auto* go = Create("Trail", &parent->GetTransform());
  auto* trail = go->AddComponent<engine::TrailRenderer>();
  trail->SetWidthMultiplier(0.8f);
  go->GetTransform().SetLocalScale({0.5f, 1, 1});
  EXPECT_FLOAT_EQ(trail->CurrentWidth(), 0.4f);
  parent->GetTransform().SetLocalScale({3, 3, 3});
  // The width uses the scale including the parent's: 0.8 × 0.5 × 3 = 1.2.
  EXPECT_FLOAT_EQ(trail->CurrentWidth(), 1.2f);
}

}  // namespace

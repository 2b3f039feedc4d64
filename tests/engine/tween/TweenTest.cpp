// Easing curves, tweens and sequences on a running engine: defaults, zero durations, long frames,
// loops, kills, lifetime links and handle generations.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Ease;
using engine::EvaluateEase;

// Runs easing curves, tweens and sequences on a live engine and pins down their timing, callback
// order and lifetime. The easing tests call EvaluateEase directly; the tween tests build a tween
// from a getter and a setter, or from a transform, then advance frames with Tick or RunSeconds and
// compare values, completion counts and handle state. Lambdas capture test locals by reference, so
// a tween must not be advanced after those locals are gone. Later tests check that a handle left
// over from an ended tween, or from an earlier engine, cannot touch the tween now in the same
// slot.
TEST(EasingTest, EveryCurveStartsAtZeroAndEndsAtOne) {
  // The loop walks the enum by number, so Unset must stay first and InOutBounce last, without
  // gaps. A curve declared after InOutBounce would go untested here.
  for (int i = static_cast<int>(Ease::Unset); i <= static_cast<int>(Ease::InOutBounce); ++i) {
    SCOPED_TRACE(i);
    const auto e = static_cast<Ease>(i);
    EXPECT_NEAR(EvaluateEase(e, 0), 0, 1e-6);
    EXPECT_NEAR(EvaluateEase(e, 1), 1, 1e-6);
    EXPECT_NEAR(EvaluateEase(e, -0.5f), 0, 1e-6);  // progress is clamped
    EXPECT_NEAR(EvaluateEase(e, 2), 1, 1e-6);
  }
}

TEST(EasingTest, KnownValuesInBetween) {
  struct Case {
    Ease ease;
    float t, expected;
  };
  // Worked by hand from the curve formulas: InOutCubic at 0.75 is 1 - 4 * 0.25^3 = 0.9375, and
  // InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2. The two Unset rows match OutQuad, 1 - 0.8^2 = 0.36
  // at 0.2, so an unset ease must behave as that curve.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},      {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::Unset, 0.5f, 0.75f},      {Ease::Unset, 0.2f, 0.36f},        {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InCubic, 0.5f, 0.125f},   {Ease::OutCubic, 0.5f, 0.875f},    {Ease::InOutCubic, 0.75f, 0.9375f},
      {Ease::InQuart, 0.5f, 0.0625f},  {Ease::OutQuint, 0.5f, 0.96875f},  {Ease::InSine, 0.5f, 0.29289f},
      {Ease::OutSine, 0.5f, 0.70711f}, {Ease::InOutSine, 0.25f, 0.14645f}, {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f}, {Ease::InCirc, 0.6f, 0.2f},         {Ease::OutCirc, 0.4f, 0.8f},
      {Ease::OutBounce, 1 / 2.75f, 1.0f}, {Ease::InOutBounce, 0.5f, 0.5f}, {Ease::InOutElastic, 0.5f, 0.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    // The tolerance is wider than in the endpoint test because some table entries are rounded to
    // five decimals, such as 0.29289 for 1 - sqrt(0.5).
    EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-4);
  }
  // Back dips below 0 at first (in) and overshoots 1 (out); elastic out overshoots too.
  EXPECT_LT(EvaluateEase(Ease::InBack, 0.2f), 0);
  EXPECT_GT(EvaluateEase(Ease::OutBack, 0.8f), 1);
  EXPECT_GT(EvaluateEase(Ease::OutElastic, 0.1f), 1);
}

class TweenTest : public testing_support::EngineTest {};

TEST_F(TweenTest, DefaultEaseIsOutQuadInGameTime) {
  float value = 0;
  int completions = 0;
  // No SetEase here: half-way through, OutQuad gives 1 - 0.5^2 = 0.75 where a linear tween would
  // give 0.5.
  auto h = engine::TweenTo([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
               .OnComplete([&] { ++completions; });
  RunSeconds(0.5);
  EXPECT_NEAR(value, 0.75f, 1e-3);
  // With the time scale at zero, the 3 seconds of frames below must add no progress. A tween
  // driven by unscaled time would finish during them.
  engine::Time::SetTimeScale(0);
  RunSeconds(3);
  EXPECT_NEAR(value, 0.75f, 1e-3);
  EXPECT_TRUE(h.IsActive());
  engine::Time::SetTimeScale(1);
  // Half a second is left, so 0.6 runs slightly past the end; the value must stop exactly at 1
  // instead of overshooting.
  RunSeconds(0.6);
  EXPECT_FLOAT_EQ(value, 1.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, StartValueIsReadWhenTheTweenBegins) {
  auto* object = Create("Ball");
  auto& t = object->GetTransform();
  // A start value captured by this call would miss the move to x = 4 made below, and the half-way
  // check would fail.
  auto h = engine::DoLocalMove(t, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
  t.SetLocalPosition({4, 0, 0});  // moved before the delay ends
  RunSeconds(1.0);
  EXPECT_NEAR(t.LocalPosition().x, 7.0f, 1e-3);  // half-way from 4 to 10
  // A new tween after a kill heads on from where the old one stopped.
  h.Kill();
  // The killed tween had half a second left and would otherwise write the same position. From 7,
  // half of the way to 0 is 3.5.
  engine::DoLocalMove(t, {0, 0, 0}, 1.0f).SetEase(Ease::Linear);
  RunSeconds(0.5);
  EXPECT_NEAR(t.LocalPosition().x, 3.5f, 1e-3);
}

TEST_F(TweenTest, ZeroDurationAppliesTheEndValueAndCompletesOnce) {
  auto* object = Create("Block");
  int completions = 0;
  auto h = engine::DoScale(object->GetTransform(), 0.0f, 0.0f).OnComplete([&] { ++completions; });
  Tick();
  EXPECT_EQ(object->GetTransform().LocalScale(), glm::vec3(0));
  // Extra frames would reveal a second completion if the ended tween were still being advanced.
  Tick(3);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, OneLongFrameFiresEveryCallbackInsideItInOrder) {
  std::vector<std::string> log;
  float a = 0, b = 0;
  auto seq = engine::CreateSequence();
  seq.AppendCallback([&] { log.push_back("start"); })
      .Append(engine::TweenTo([&] { return a; }, [&](float v) { a = v; }, 1.0f, 0.1f).OnComplete([&] {
        // Logging the rounded value shows that the setter has already written the end value when
        // OnComplete runs.
        log.push_back("a done " + std::to_string(static_cast<int>(std::lround(a))));
      }))
      .AppendCallback([&] { log.push_back("middle"); })
      .AppendInterval(0.05f)
      .Append(engine::TweenTo([&] { return b; }, [&](float v) { b = v; }, 2.0f, 0.1f).OnComplete([&] {
        log.push_back("b done");
      }))
      .AppendCallback([&] { log.push_back("end"); })
      .SetEase(Ease::Linear)
      .OnComplete([&] { log.push_back("sequence done"); });
  // Callbacks take no time: 0.1 + 0.05 + 0.1 = 0.25.
  EXPECT_NEAR(seq.Duration(), 0.25f, 1e-6);
  // A single 0.3 s frame steps over the whole sequence, so the parts and callbacks must be played
  // in order inside one advance rather than one per frame.
  Tick(1, 0.3f);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "a done 1", "middle", "b done", "end", "sequence done"}));
  EXPECT_FLOAT_EQ(b, 2.0f);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, JumpThenSinkStartsTheSinkWhereTheJumpLanded) {
  auto* object = Create("Chara");
  auto& t = object->GetTransform();
  t.SetPosition({0, 1, 0});
  std::vector<std::string> log;
  float highest = 0;
  const glm::vec3 land(2, 0, 6);
  auto seq = engine::CreateSequence();
  seq.Append(engine::DoJump(t, land, 3.0f, 1, 2.0f)
                 .SetEase(Ease::Linear)
                 .OnUpdate([&] { highest = std::max(highest, t.Position().y); })
                 .OnComplete([&] { log.push_back("fall"); }))
      .Append(engine::DoMove(t, {land.x, -4, land.z}, 0.3f))
      .OnComplete([&] { log.push_back("bubble"); });
  RunSeconds(1.0);
  // The sequence has no SetEase, yet its clock must run evenly. Under OutQuad, 1 s of the 2.3 s
  // total would already count as about 1.56 s and x would be well past 1.
  EXPECT_NEAR(t.Position().x, 1.0f, 1e-2);
  EXPECT_NEAR(t.Position().y, 0.5f + 3.0f, 1e-2);  // the line's middle height plus the jump power
  // The extra sixtieth of a second carries time past the joint at 2 s, so "fall" is logged while
  // the 0.3 s sink has just begun. That is why y must still be above -4 below.
  RunSeconds(1.0 + 1.0 / 60);
  EXPECT_EQ(log, (std::vector<std::string>{"fall"}));
  EXPECT_NEAR(t.Position().x, land.x, 1e-4);
  EXPECT_GT(t.Position().y, -4.0f);
  RunSeconds(0.4);
  EXPECT_EQ(log, (std::vector<std::string>{"fall", "bubble"}));
  EXPECT_NEAR(t.Position().y, -4.0f, 1e-4);
  EXPECT_NEAR(t.Position().z, land.z, 1e-4);
  // The base line falls from 1 to 0 during the jump, so the peak lies slightly before the middle
  // and slightly above 3.5. The tolerance covers this and the sampling once per frame.
  EXPECT_NEAR(highest, 3.5f, 0.05f);
}

TEST_F(TweenTest, YoyoLoopsPlayEveryOtherLoopBackwards) {
  float value = 0;
  int completions = 0;
  engine::TweenTo([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
      .SetEase(Ease::Linear)
      .SetLoops(3, engine::LoopType::Yoyo)
      .OnComplete([&] { ++completions; });
  struct Probe {
    double at;
    float expected;
  };
  // At 1.25 the second loop is a quarter through and runs backwards, so the value is 1 - 0.25 =
  // 0.75. At 2.5 the third loop is half-way forwards again.
  const Probe probes[] = {{0.5, 0.5f}, {1.25, 0.75f}, {1.75, 0.25f}, {2.5, 0.5f}};
  double now = 0;
  for (const auto& p : probes) {
    // Time carries over between probes, so each step runs just the difference from the previous
    // one.
    RunSeconds(p.at - now);
    now = p.at;
    EXPECT_NEAR(value, p.expected, 1e-3) << "at " << p.at;
  }
  RunSeconds(1.0);
  EXPECT_FLOAT_EQ(value, 1.0f);  // an odd number of loops ends forwards
  // Completion belongs to the whole run of three loops, not to a single loop.
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, RestartLoopsBeginAgainFromTheStartValue) {
  float value = 2;
  engine::TweenTo([&] { return value; }, [&](float v) { value = v; }, 4.0f, 1.0f)
      .SetEase(Ease::Linear)
      .SetLoops(-1);
  // Three full loops and a quarter: 2 + 0.25 * (4 - 2) = 2.5. If the getter were read again at
  // each restart, the start would have moved to 4 and the value would stand still.
  RunSeconds(3.25);
  EXPECT_NEAR(value, 2.5f, 1e-3);
}

TEST_F(TweenTest, PingPongSequenceRollsBackThroughItsParts) {
  auto* light = Create("Light");
  auto& t = light->GetTransform();
  auto seq = engine::CreateSequence();
  seq.Append(engine::DoLocalRotate(t, {0, 0, 30}, 1.0f).SetEase(Ease::InOutSine))
      .Append(engine::DoLocalRotate(t, {0, 0, -30}, 1.0f).SetEase(Ease::InOutSine))
      .SetEase(Ease::Linear)
      .SetLoops(-1, engine::LoopType::Yoyo);
  // Folds angles above 180 to negative ones, so a reading of 330 compares as -30.
  auto z = [&] {
    float a = t.LocalEulerAngles().z;
    return a > 180 ? a - 360 : a;
  };
  struct Probe {
    double at;
    float expected;
  };
  const float k = (1 + std::sqrt(0.5f)) / 2;  // in-out sine at 0.75
  // One pass lasts 2 s: 0 to 30, then 30 to -30. At 2.25 the second pass runs backwards and stands
  // at 1.75, which is 0.75 into the second part: 30 - 60 * k, about -21.2. At 4.25 the third pass
  // is 0.25 into the first part, where in-out sine is 1 - k.
  const Probe probes[] = {
      {0.5, 15.0f}, {1.5, 0.0f}, {2.25, 30 - 60 * k}, {3.5, 15.0f}, {4.25, 30 * (1 - k)}, {5.0, 30.0f},
  };
  double now = 0;
  for (const auto& p : probes) {
    RunSeconds(p.at - now);
    now = p.at;
    EXPECT_NEAR(z(), p.expected, 0.05f) << "at " << p.at;
  }
  EXPECT_TRUE(seq.IsActive());
}

TEST_F(TweenTest, JoinedPartsRunSideBySide) {
  glm::vec3 follow(0), tracked(0);
  auto seq = engine::CreateSequence();
  seq.Append(engine::TweenTo([&] { return follow; }, [&](const glm::vec3& v) { follow = v; }, glm::vec3(0, 4, -8), 1.0f)
                 .SetEase(Ease::Linear))
      .Join(engine::TweenTo([&] { return tracked; }, [&](const glm::vec3& v) { tracked = v; }, glm::vec3(0, 2, 0), 1.0f)
                .SetEase(Ease::Linear))
      .SetEase(Ease::Linear);
  // Join starts its part together with the appended one, so the length is 1 s and not the sum of 2
  // s.
  EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
  RunSeconds(0.5);
  EXPECT_NEAR(follow.y, 2.0f, 1e-3);
  EXPECT_NEAR(tracked.y, 1.0f, 1e-3);
}

TEST_F(TweenTest, KillWithoutCompletionStopsWhereItStands) {
  float value = 0;
  int completions = 0;
  auto h = engine::TweenTo([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
               .SetEase(Ease::Linear)
               .OnComplete([&] { ++completions; });
  RunSeconds(0.25);
  h.Kill();
  RunSeconds(2);
  EXPECT_NEAR(value, 0.25f, 1e-3);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(h.IsActive());
  h.Kill(true);  // a dead handle does nothing
  EXPECT_EQ(completions, 0);

  auto h2 = engine::TweenTo([&] { return value; }, [&](float v) { value = v; }, 5.0f, 1.0f).OnComplete([&] {
    ++completions;
  });
  RunSeconds(0.1);
  // Kill(true) jumps to the end value and fires OnComplete, unlike the plain Kill above.
  h2.Kill(true);
  EXPECT_FLOAT_EQ(value, 5.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, TweenLinkedToADestroyedObjectDiesSilently) {
  auto* owner = Create("Owner");
  auto* target = Create("Target");
  float value = 0;
  int updates = 0, completions = 0;
  auto linked = engine::TweenTo([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
                    .SetLink(*owner)
                    .OnUpdate([&] { ++updates; })
                    .OnComplete([&] { ++completions; });
  // No SetLink here or on the scale below: tweens made from a transform must die with its object
  // by themselves, and a sequence holding such a part must end without running its remaining
  // callback.
  auto moved = engine::DoMove(target->GetTransform(), {5, 5, 5}, 1.0f).OnComplete([&] { ++completions; });
  auto seq = engine::CreateSequence();
  seq.Append(engine::DoScale(target->GetTransform(), 2.0f, 0.5f)).AppendCallback([&] { ++completions; });
  Tick(2);
  engine::Destroy(owner);
  engine::Destroy(target);
  Tick();  // destroys happen at the end of this frame
  // Taken after the frame of the destroy, since the linked tween may still update during that
  // frame.
  const int seen = updates;
  RunSeconds(2);
  EXPECT_EQ(updates, seen);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(linked.IsActive());
  EXPECT_FALSE(moved.IsActive());
  EXPECT_FALSE(seq.IsActive());
  // Checks that the manager gave the tweens up, not merely that their handles read as inactive.
  EXPECT_EQ(engine->Of<engine::TweenManager>().ActiveCount(), 0u);
}

TEST_F(TweenTest, StaleHandleDoesNotReachTheTweenThatReusedItsSlot) {
  float a = 0, b = 0;
  // Zero duration ends this tween on the next frame and frees its slot for the second one.
  auto first = engine::TweenTo([&] { return a; }, [&](float v) { a = v; }, 1.0f, 0.0f);
  Tick();
  EXPECT_FALSE(first.IsActive());
  auto second = engine::TweenTo([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1.0f);
  EXPECT_EQ(first.Index(), second.Index());  // the slot was reused
  first.Kill();
  first.SetEase(Ease::Linear);
  EXPECT_TRUE(second.IsActive());
  RunSeconds(1.1);
  EXPECT_FLOAT_EQ(b, 1.0f);
}

TEST_F(TweenTest, NoCallOnAStaleHandleReachesTheTweenThatReusedItsSlot) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*call)(engine::TweenHandle&);
  };
  const Case cases[] = {
      {"Kill", [](engine::TweenHandle& h) { h.Kill(); }},
      {"Kill(complete)", [](engine::TweenHandle& h) { h.Kill(true); }},
      {"Pause", [](engine::TweenHandle& h) { h.Pause(); }},
      {"SetDelay", [](engine::TweenHandle& h) { h.SetDelay(5.0f); }},
      {"SetLoops", [](engine::TweenHandle& h) { h.SetLoops(-1); }},
      {"OnComplete", [](engine::TweenHandle& h) { h.OnComplete([] { ADD_FAILURE() << "callback of a stale handle"; }); }},
      {"AppendInterval", [](engine::TweenHandle& h) { h.AppendInterval(5.0f); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    float a = 0, b = 0;
    int completions = 0;
    auto first = engine::TweenTo([&] { return a; }, [&](float v) { a = v; }, 1.0f, 0.0f);
    Tick();
    auto second = engine::TweenTo([&] { return b; }, [&](float v) { b = v; }, 1.0f, 0.5f)
                      .SetEase(Ease::Linear)
                      .OnComplete([&] { ++completions; });
    // Without the shared slot, the calls below would prove nothing, so the test stops here if it
    // is not reused.
    ASSERT_EQ(first.Index(), second.Index());  // the slot was reused
    c.call(first);
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(second.IsPlaying());
    RunSeconds(0.25);
    EXPECT_NEAR(b, 0.5f, 0.05f);  // neither paused, delayed nor ended early
    // Brings the total to 0.55 s, past the 0.5 s duration. The tween must end inside this
    // iteration because its lambdas refer to a, b and completions, which are locals of the loop
    // body.
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(second.IsActive());
  }
}

TEST_F(TweenTest, AHandleFromAnEarlierEngineDoesNotReachTheNextEnginesTween) {
  float a = 0, b = 0;
  auto old = engine::TweenTo([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f);
  // Resetting first destroys the old engine before the new one is built; a plain assignment would
  // construct the second while the first still lived.
  engine.reset();
  engine = std::make_unique<engine::Engine>();
  auto fresh = engine::TweenTo([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1.0f);
  ASSERT_EQ(old.Index(), fresh.Index());  // same slot of a new pool
  // Index and generation both match here, so the pair cannot tell the two tweens apart; the old
  // handle must be rejected because its engine is gone.
  ASSERT_EQ(old.Generation(), fresh.Generation());
  EXPECT_FALSE(old.IsActive());
  old.Kill();
  EXPECT_TRUE(fresh.IsActive());
  RunSeconds(1.1);
  EXPECT_FLOAT_EQ(b, 1.0f);
}

}  // namespace

namespace {

TEST(EaseNamesTest, EveryCurveHasItsOwnNameBothWays) {
  const int first = static_cast<int>(engine::Ease::Unset), last = static_cast<int>(engine::Ease::InOutBounce);
  // Catches a curve added to the enum range without a name, or a name without a curve.
  EXPECT_EQ(std::size(engine::EnumTraits<engine::Ease>::names), static_cast<size_t>(last - first + 1));
  for (int i = first; i <= last; ++i) {
    const auto e = static_cast<engine::Ease>(i);
    const std::string_view name = engine::EnumToString(e);
    SCOPED_TRACE(std::string(name));
    ASSERT_FALSE(name.empty());
    auto back = engine::EnumFromString<engine::Ease>(name);
    ASSERT_TRUE(back.Ok());
    // Two curves sharing a name would fail here, since one name can lead back to just one value.
    EXPECT_EQ(back.Value(), e);
  }
  EXPECT_EQ(engine::EnumToString(engine::Ease::InOutSine), "InOutSine");
  // An unknown name must give a failed result, not fall back to some curve.
  EXPECT_FALSE(engine::EnumFromString<engine::Ease>("OutQuadratic").Ok());
}

}  // namespace

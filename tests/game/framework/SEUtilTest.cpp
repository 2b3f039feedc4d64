// The throttled effect front: repeats of one name closer than the minimum interval are dropped,
// consecutive physics steps are far enough apart, different names do not throttle each other,
// and an empty name does nothing at all.
#include <gtest/gtest.h>

#include <vector>

#include "VeskAudioManagerTestWav.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "game/framework/SEUtil.h"
#include "game/framework/VeskAudioManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

// Counts the starts of effects: every start of an overlapping effect lands on a pooled source
// that was idle (or a new one), so the pool's restarted sources tell how many played.
class Throttle : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::RegisterAudioTypes(engine::TypeRegistry::Global());
    SEUtil::ClearLastPlayedSETime();
    dir.Write("SE/A.wav", audio_tests::SilentWav(0.005));
    dir.Write("SE/B.wav", audio_tests::SilentWav(0.005));
    engine->Of<engine::AssetDatabase>().SetRoot(dir.Str());
    engine::GameObject* object = Create("Audio");
    manager = object->AddComponent<VeskAudioManager>();
    manager->SetSources(object->AddComponent<engine::AudioSource>(), nullptr);
  }
  void TearDown() override {
    SEUtil::ClearLastPlayedSETime();
    EngineTest::TearDown();
  }
  // Calls `request` in each of the next `steps` physics steps and returns the number of starts.
  template <class F>
  int StartsOver(int steps, F request) {
    int starts = 0;
    auto* probe = Create("Probe")->AddComponent<StepProbe>();
    probe->onStep = [&] {
      const size_t before = PlayingCount();
      request();
      starts += static_cast<int>(PlayingCount() - before);
    };
    while (probe->steps < steps) Tick();
    engine::Destroy(&probe->GetGameObject());
    Tick();
    return starts;
  }
  size_t PlayingCount() const {
    size_t n = 0;
    for (const auto& s : manager->PooledSources()) n += s->IsPlaying() ? 1 : 0;
    return n;
  }
  struct StepProbe : engine::Component {
    std::function<void()> onStep;
    int steps = 0;
    void FixedUpdate() override {
      ++steps;
      if (onStep) onStep();
    }
  };
  testing_support::TempDir dir;
  VeskAudioManager* manager = nullptr;
};

TEST_F(Throttle, ConsecutivePhysicsStepsAreFarEnoughApart) {
  // Each step's clip (5 ms) has ended before the next step, so every start shows as a new player.
  EXPECT_EQ(StartsOver(50, [] { SEUtil::PlayIfDefied("A"); }), 50);
  EXPECT_EQ(SEUtil::LastPlayedSETime().count("A"), 1u);
}

TEST_F(Throttle, TwoRequestsInOneStepPlayOnceButTwoNamesPlayBoth) {
  EXPECT_EQ(StartsOver(3, [] {
              SEUtil::PlayIfDefied("A");
              SEUtil::PlayIfDefied("A");
            }),
            3);
  EXPECT_EQ(StartsOver(3, [] {
              SEUtil::PlayIfDefied("A");
              SEUtil::PlayIfDefied("B");
            }),
            6);
}

TEST_F(Throttle, RequestsByFrameTimeRespectTheInterval) {
  // Outside the physics step "now" is the frame's game time: 0.01 s apart drops, 0.02 s plays.
  struct Case {
    float gap;
    bool secondPlays;
  };
  for (const Case c : {Case{0.01f, false}, Case{0.02f, true}, Case{0.05f, true}}) {
    SCOPED_TRACE(c.gap);
    SEUtil::ClearLastPlayedSETime();
    Tick(1, 0.5f);
    SEUtil::PlayIfDefied("A");
    const double first = SEUtil::LastPlayedSETime().at("A");
    Tick(1, c.gap);
    SEUtil::PlayIfDefied("A");
    const double second = SEUtil::LastPlayedSETime().at("A");
    EXPECT_EQ(second != first, c.secondPlays);
  }
}

TEST_F(Throttle, EmptyNameDoesNothingAndRecordsNothing) {
  SEUtil::PlayIfDefied("");
  EXPECT_TRUE(SEUtil::LastPlayedSETime().empty());
  EXPECT_TRUE(manager->PooledSources().empty());
}

TEST_F(Throttle, AMissingClipIsStillRecorded) {
  Tick();
  SEUtil::PlayIfDefied("Nothing");
  EXPECT_EQ(SEUtil::LastPlayedSETime().count("Nothing"), 1u);
  EXPECT_TRUE(manager->PooledSources().empty());
}

}  // namespace

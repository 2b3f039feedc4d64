// Soak: many plays in a row, each ended by the clear popup's button reloading the scene. The
// runner must finish them all, and every reload must come back to the same number of live
// objects and the same heap use, so a long session neither leaks nor grows.
#include <gtest/gtest.h>

#include <malloc.h>

#include <cmath>

#include "app/Bootstrap.h"
#include "app/PlayProbe.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/input/scripted/ScriptedInputBackend.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Screen.h"
#include "tests/integration/PlayFixture.h"

namespace integration {
namespace {

TEST_F(PlayTest, TwoHundredRandomPlaysInARowComplete) {
  const RunResult r =
      Play({"--plays", "200", "--input", "random", "--seed", "7", "--set", "GeneralData.PlayTime=0.5"});
  ASSERT_EQ(r.code, 0) << r.err;
  const nlohmann::json report = Report();
  ASSERT_TRUE(report.is_object());
  EXPECT_EQ(report["plays"], 200);
  // Each play runs its own full countdown (half a second rounds up to one tick, 1 s).
  EXPECT_GE(Num(report, "seconds"), 200.0 - 1e-3);
  ASSERT_TRUE(report["clearPopupAt"].is_number());
  EXPECT_NEAR(Num(report, "clearPopupAt"), 1.0, kFrame + 1e-4);
}

TEST_F(PlayTest, RunnerLeavesNoObjectBehind) {
  const size_t before = engine::Object::LiveCount();
  const RunResult r = Play({"--plays", "5", "--input", "random", "--seed", "3", "--set", "GeneralData.PlayTime=1"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(engine::Object::LiveCount(), before);
}

// The level a long session settles at, reload after reload.
struct AfterReload {
  size_t objects = 0;
  size_t heapBytes = 0;
};

size_t HeapInUse() { return mallinfo2().uordblks; }

TEST_F(PlayTest, EveryReloadReturnsToTheSameObjectCountAndHeap) {
  constexpr int kPlays = 200;
  constexpr int kFinger = 1;
  std::vector<AfterReload> samples;
  int movedPlays = 0;
  {
    engine::Engine engine;
    engine::Screen::Of(engine).SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    app::StartSettings settings;
    settings.dataDir = DataDir();
    settings.sets = {"GeneralData.PlayTime=0.5"};
    settings.seeded = true;
    settings.seed = 9;
    ASSERT_TRUE(app::PrepareEngine(engine, settings));
    engine.Of<engine::PhysicsWorld>();
    auto& script = engine::Input::Of().Scripted();
    ASSERT_TRUE(app::StartScene(engine, "Ingame"));

    auto& world = engine.GetWorld();
    const glm::vec2 anchor(engine::Screen::Of(engine).Size().x * 0.5f, engine::Screen::Of(engine).Size().y * 0.25f);
    int loads = world.LoadCount();
    int framesSinceLoad = 0;
    bool down = false;
    long guard = 0;
    glm::vec3 startPosition(0);
    bool counted = true;  // the first play is not sampled
    while (static_cast<int>(samples.size()) < kPlays && ++guard < 100000) {
      // A finger goes down on each new joystick and swings to a new direction every half second.
      if (framesSinceLoad == 2) {
        if (down) script.TouchUp(kFinger);
        script.TouchDown(kFinger, anchor);
        down = true;
      } else if (framesSinceLoad > 2 && framesSinceLoad % 30 == 0) {
        const float angle = engine::Random::Range(-2.5f, 2.5f);
        script.TouchMove(kFinger, anchor + 150.0f * glm::vec2(std::sin(angle), std::cos(angle)));
      }
      engine.Tick(1.0f / 60.0f);
      ++framesSinceLoad;
      if (world.LoadCount() != loads) {
        loads = world.LoadCount();
        ASSERT_TRUE(world.LastLoadError().empty()) << world.LastLoadError();
        framesSinceLoad = 0;
        continue;
      }
      // One frame after a reload the new play has started; sample it before it picks anything.
      if (framesSinceLoad == 1 && loads > 1) {
        ASSERT_EQ(app::PlayProbe::StartError(), "");
        samples.push_back({engine::Object::LiveCount(), HeapInUse()});
        const auto player = app::PlayProbe::Player();
        ASSERT_TRUE(player.has_value());
        startPosition = player->position;
        counted = false;
      }
      if (app::PlayProbe::ClearPopupOpen()) {
        const auto player = app::PlayProbe::Player();
        if (!counted && player && glm::length(player->position - startPosition) > 1.0f) ++movedPlays;
        counted = true;
        app::PlayProbe::PressClearPopupButton();
      }
    }
  }
  ASSERT_EQ(samples.size(), static_cast<size_t>(kPlays)) << "every play ended in the clear popup and a reload";
  EXPECT_GT(movedPlays, kPlays / 2) << "the scripted finger should make most plays run";
  EXPECT_GT(samples.front().objects, 100u) << "a loaded scene holds its objects";
  // The first reloads may still fill caches; from then on every reload comes back to one level.
  constexpr size_t kSettle = 10;
  for (size_t i = kSettle; i < samples.size(); ++i)
    EXPECT_EQ(samples[i].objects, samples[kSettle].objects) << "live objects after reload " << i + 1;
  // The heap may wobble by allocator slack, but must not climb with the number of plays.
  const double early = static_cast<double>(samples[kSettle].heapBytes);
  const double late = static_cast<double>(samples.back().heapBytes);
  EXPECT_LT(late - early, 256.0 * 1024) << "heap in use after reload " << kSettle + 1 << ": " << early
                                         << " bytes, after reload " << samples.size() << ": " << late;
}

}  // namespace
}  // namespace integration

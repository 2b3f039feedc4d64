// Order within a frame phase: by order key, ties in the order added; additions during a walk wait
// for the next pass; a callback removed during the walk (even by itself) does not run again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Phase;

class PhaseOrderTest : public testing_support::EngineTest {
 protected:
  std::vector<std::string> ran;
  int Add(Phase phase, int order, std::string name) {
    return engine->AddPhase(phase, order, [this, name] { ran.push_back(name); });
  }
};

TEST_F(PhaseOrderTest, KeysDecideNotTheOrderOfAdding) {
  Add(Phase::Frame, engine::PhaseOrder::kAudio, "audio");
  Add(Phase::Frame, engine::PhaseOrder::kRoutines, "routine A");
  Add(Phase::Late, 0, "late");
  Add(Phase::Frame, engine::PhaseOrder::kFrameDelays, "delays");
  Add(Phase::Frame, engine::PhaseOrder::kRoutines, "routine B");
  Add(Phase::Tween, 0, "tween");
  Add(Phase::Input, 999, "input");
  Tick();
  EXPECT_EQ(ran, (std::vector<std::string>{"input", "delays", "routine A", "routine B", "audio", "tween", "late"}));
}

TEST_F(PhaseOrderTest, AddedDuringItsPhaseRunsFromTheNextPassAndRemovedStopsAtOnce) {
  int selfRemoving = 0;
  int removedByOther = 0;
  int victim = 0;
  int self = 0;
  self = engine->AddPhase(Phase::Frame, 100, [&] {
    ++selfRemoving;
    engine->RemovePhase(self);  // its own lambda must survive until it returns
    Add(Phase::Frame, 50, "added early key");  // ahead of this one, yet waits for the next frame
  });
  engine->AddPhase(Phase::Frame, 200, [&] { engine->RemovePhase(victim); });
  victim = engine->AddPhase(Phase::Frame, 300, [&] { ++removedByOther; });
  Tick();
  EXPECT_EQ(selfRemoving, 1);
  EXPECT_EQ(removedByOther, 0);
  EXPECT_TRUE(ran.empty());
  Tick();
  EXPECT_EQ(selfRemoving, 1);
  EXPECT_EQ(ran, (std::vector<std::string>{"added early key"}));
}

TEST_F(PhaseOrderTest, PhysicsRunsOncePerFixedStep) {
  Add(Phase::Physics, engine::PhaseOrder::kPhysicsStep, "step");
  Tick(1, 0.05f);  // two fixed steps of 0.02 s, 0.01 s left over
  EXPECT_EQ(ran.size(), 2u);
}

}  // namespace

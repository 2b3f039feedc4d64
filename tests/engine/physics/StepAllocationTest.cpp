// A physics step allocates nothing once the world has warmed up: a character walking (and being
// teleported) through fields of trigger blocks on solid ground, into cells it has never been in,
// with enter and exit events delivered every few steps. Every heap allocation of this program is
// counted (this file carries the counting operators for the whole test program).
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "tests/support/AllocationCounter.h"

namespace {

using physics_test::PhysicsTest;

// Counts trigger events without allocating.
class EventCount : public engine::Component {
 public:
  int enters = 0, exits = 0;
  void OnTriggerEnter(engine::Collider&) override { ++enters; }
  void OnTriggerExit(engine::Collider&) override { ++exits; }
};

TEST_F(PhysicsTest, StepsAllocateNothingAfterWarmUp) {
  struct Case {
    const char* what;
    bool throughMover;
  } cases[] = {{"moved by the mover", true}, {"teleported", false}};
  for (const auto& c : cases) {
    TearDown();  // a fresh engine per case
    SetUp();
    Box("Ground", {0, -0.5f, 100}, {20, 1, 220}, false);
    for (int i = 0; i < 400; ++i)
      Box("Block", {float(i % 4) * 3 - 3, 0.5f, 3.0f + 2.0f * float(i / 4)}, {1, 1, 1}, true);
    auto* cc = Character("Chara", {0, 0, 0});
    auto* count = cc->GetGameObject().AddComponent<EventCount>();
    engine::PhysicsWorld& physics = Physics();
    physics.Step();
    glm::vec3 feet(0, 0, 0);
    auto advance = [&] {
      feet.z += 0.1f;
      if (c.throughMover) {
        cc->Move({0, -0.01f, 0.1f});  // pressed onto the ground: the mover meets it every step
      } else {
        cc->GetTransform().SetPosition(feet);
      }
      physics.Step();
    };
    for (int i = 0; i < 60; ++i) advance();  // the first blocks and cells: lists find their sizes
    const int entersBefore = count->enters;
    const uint64_t before = testing_support::AllocationCount();
    for (int i = 0; i < 1500; ++i) advance();  // 150 m on, through cells never visited before
    const uint64_t allocations = testing_support::AllocationCount() - before;
    EXPECT_EQ(allocations, 0u) << c.what;
    EXPECT_GT(count->enters - entersBefore, 50) << c.what;  // it did meet the blocks on its way
    EXPECT_TRUE(cc->IsGrounded() || !c.throughMover) << c.what;
  }
}

}  // namespace

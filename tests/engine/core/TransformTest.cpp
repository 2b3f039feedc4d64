// Transforms: world pose through parents, re-parenting, Euler order and directions.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Transform.h"
#include "engine/math/Euler.h"
#include "tests/support/EngineFixture.h"

using testing_support::EngineTest;

namespace {

// The tolerance is absolute and applies to each component separately, so callers comparing large
// values or angles in degrees may need to pass a wider one.
void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public EngineTest {};

TEST_F(TransformTest, WorldPoseComposesParentRotationScaleAndPosition) {
  auto& p = Create("P")->GetTransform();
  p.SetLocalPosition({10, 0, 0});
  p.SetLocalEulerAngles({0, 90, 0});
  p.SetLocalScale({2, 2, 2});
  auto& c = Create("C", &p)->GetTransform();
  c.SetLocalPosition({0, 0, 1});
  // The child's offset is scaled first, then turned, then moved: (0, 0, 1) becomes (0, 0, 2), then
  // (2, 0, 0), then (12, 0, 0).
  ExpectNear(c.Position(), {12, 0, 0});  // +Z turned 90 degrees about +Y is +X
  c.SetPosition({10, 4, 0});
  // Setting a world position runs the parent's pose backwards: (10, 4, 0) less (10, 0, 0) is (0,
  // 4, 0), the turn about Y leaves that alone, and dividing by the scale of 2 gives (0, 2, 0).
  ExpectNear(c.LocalPosition(), {0, 2, 0});
  // Forward takes the parent's turn but not its scale: its length stays 1 under a scale of 2.
  ExpectNear(c.Forward(), {1, 0, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocalValues) {
  auto& p = Create("P")->GetTransform();
  p.SetLocalPosition({0, 0, 5});
  auto& c = Create("C")->GetTransform();
  c.SetLocalPosition({1, 0, 0});
  // With true the world pose stays and the local values are reworked, so z becomes 0 - 5 = -5.
  // With false, as for D below, the local values stay and the object moves by the parent's offset
  // instead.
  c.SetParent(&p, true);
  ExpectNear(c.Position(), {1, 0, 0});
  ExpectNear(c.LocalPosition(), {1, 0, -5});
  auto& d = Create("D")->GetTransform();
  d.SetLocalPosition({1, 0, 0});
  d.SetParent(&p, false);
  ExpectNear(d.Position(), {1, 0, 5});
  EXPECT_EQ(p.ChildCount(), 2u);
  EXPECT_EQ(p.Find("D"), &d);
}

TEST_F(TransformTest, ReparentingIntoOwnChildIsRefused) {
  auto& p = Create("P")->GetTransform();
  auto& c = Create("C", &p)->GetTransform();
  // Accepting this would close a loop, and any walk up through the parents, such as the one in
  // ReferenceWorld, would never end. The refused call must leave both parent links as they were.
  p.SetParent(&c);
  EXPECT_EQ(c.Parent(), &p);
  EXPECT_EQ(p.Parent(), nullptr);
}

TEST(EulerTest, AppliesZThenXThenY) {
  // Z 90 turns +X to +Y; X 90 then turns +Y to +Z; Y 90 then turns +Z to +X.
  const glm::quat q = engine::EulerToQuat({90, 90, 90});
  // The order shows in the sign: turning about Y, then X, then Z would take +X to -X instead.
  ExpectNear(q * glm::vec3(1, 0, 0), {1, 0, 0});
  ExpectNear(engine::EulerToQuat({0, 0, 90}) * glm::vec3(1, 0, 0), {0, 1, 0});
  ExpectNear(engine::EulerToQuat({90, 0, 0}) * glm::vec3(0, 0, 1), {0, -1, 0});
}

TEST(EulerTest, RoundTripsAnglesInRange) {
  const glm::vec3 cases[] = {{10, 20, 30}, {0, 270, 0}, {350, 5, 180}, {45, 0, 300}, {89, 10, 0}};
  for (const glm::vec3& e : cases) {
    const glm::quat q = engine::EulerToQuat(e);
    const glm::quat back = engine::EulerToQuat(engine::QuatToEuler(q));
    // Different angles can describe one turn, so the rotations are compared rather than the
    // angles. A quaternion and its negative are also the same rotation, hence the absolute value
    // of the dot product, which is 1 for a match.
    EXPECT_NEAR(std::fabs(glm::dot(q, back)), 1.0f, 1e-5f) << e.x << "," << e.y << "," << e.z;
  }
  // These angles are expected back as they went in, so they are compared directly; the wider
  // tolerance is in degrees.
  ExpectNear(engine::QuatToEuler(engine::EulerToQuat({10, 20, 30})), {10, 20, 30}, 1e-3f);
}

TEST_F(TransformTest, ChangeNotificationReachesDescendantsOnce) {
  auto& p = Create("P")->GetTransform();
  auto& c = Create("C", &p)->GetTransform();
  auto& changes = World().GetTransformChanges();
  std::vector<engine::Ref<engine::Transform>> taken;
  c.NotifyChanges(engine::TransformChannel::Physics);
  // Empties the channel of anything left from creating and registering the transform, so that the
  // next list shows only the moves below.
  changes.Take(engine::TransformChannel::Physics, taken);
  p.SetLocalPosition({1, 0, 0});
  p.SetLocalPosition({2, 0, 0});
  changes.Take(engine::TransformChannel::Physics, taken);
  // Only the child asked for notice, so the parent that moved is not listed itself, and its two
  // moves give the child one entry.
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(taken[0].Get(), &c);
  // Take replaces what the vector held: the entry from the call before is gone when nothing new
  // has changed.
  changes.Take(engine::TransformChannel::Physics, taken);
  EXPECT_TRUE(taken.empty());
  // Taken means seen: the next change is reported again, even though nobody read the pose.
  p.SetLocalPosition({3, 0, 0});
  changes.Take(engine::TransformChannel::Physics, taken);
  ASSERT_EQ(taken.size(), 1u);
  ExpectNear(taken[0]->Position(), {3, 0, 0});
}

TEST_F(TransformTest, ChannelsAreTakenIndependently) {
  auto& p = Create("P")->GetTransform();
  auto& c = Create("C", &p)->GetTransform();
  auto& changes = World().GetTransformChanges();
  std::vector<engine::Ref<engine::Transform>> physics, render;
  c.NotifyChanges(engine::TransformChannel::Physics);
  c.NotifyChanges(engine::TransformChannel::Render);
  // Both channels are emptied before the move, so the counts below come from the two moves alone.
  changes.Take(engine::TransformChannel::Physics, physics);
  changes.Take(engine::TransformChannel::Render, render);
  p.SetLocalPosition({1, 0, 0});
  changes.Take(engine::TransformChannel::Render, render);
  ASSERT_EQ(render.size(), 1u);
  // Rendering took its list and refreshed the pose; physics still waits on the same change, and a
  // second move is reported to rendering again without doubling the physics entry.
  p.SetLocalPosition({2, 0, 0});
  // Physics did not take its list between the two moves, so both fold into one entry; rendering
  // did, so it gets one entry for each.
  changes.Take(engine::TransformChannel::Physics, physics);
  changes.Take(engine::TransformChannel::Render, render);
  EXPECT_EQ(physics.size(), 1u);
  EXPECT_EQ(render.size(), 1u);
  // A transform that never asked is never listed.
  auto& quiet = Create("Q")->GetTransform();
  quiet.SetLocalPosition({5, 0, 0});
  changes.Take(engine::TransformChannel::Physics, physics);
  EXPECT_TRUE(physics.empty());
}

TEST_F(TransformTest, DestroyedTransformReadsEmptyOnTheList) {
  auto* g = Create("G");
  g->GetTransform().NotifyChanges(engine::TransformChannel::Render);
  std::vector<engine::Ref<engine::Transform>> taken;
  World().GetTransformChanges().Take(engine::TransformChannel::Render, taken);
  g->GetTransform().SetLocalPosition({1, 2, 3});
  engine::Destroy(g);
  Tick();
  World().GetTransformChanges().Take(engine::TransformChannel::Render, taken);
  // An entry may outlive its transform on the list, so whoever takes the list must check each Ref
  // for null before using it.
  for (const auto& ref : taken) EXPECT_EQ(ref.Get(), nullptr);
}

// The world pose worked out from the local values alone, walking the parents: what the cache must
// always agree with.
glm::mat4 ReferenceWorld(const engine::Transform& t) {
  // Scale applies first, then rotation, then translation, as the rightmost factor acts first. Only
  // local values are read, so a wrong cached pose cannot leak into the reference.
  glm::mat4 m = glm::translate(glm::mat4(1.0f), t.LocalPosition()) * glm::mat4_cast(t.LocalRotation()) *
                glm::scale(glm::mat4(1.0f), t.LocalScale());
  // The parent's matrix goes on the left, and the recursion ends at the transform that has no
  // parent.
  return t.Parent() ? ReferenceWorld(*t.Parent()) * m : m;
}

// A failed ASSERT leaves only this function, so a caller that wants to stop there wraps the call
// in ASSERT_NO_FATAL_FAILURE. The allowance grows with the value: 0.002 at 0, but about 0.2 at
// 100, since rounding adds up through the parents.
void ExpectCacheAgrees(const engine::Transform& t, const std::string& step) {
  const glm::mat4 want = ReferenceWorld(t);
  const glm::mat4 got = t.LocalToWorldMatrix();
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r)
      ASSERT_NEAR(got[c][r], want[c][r], 2e-3f * (1.0f + std::fabs(want[c][r])))
          << t.GetGameObject().Name() << " after " << step;
  // Rotation is checked from the quaternions rather than the matrix: uneven scale above a turned
  // child skews the matrix, and no plain rotation can be read out of it.
  glm::quat rotation = t.LocalRotation();
  for (const engine::Transform* p = t.Parent(); p; p = p->Parent()) rotation = p->LocalRotation() * rotation;
  EXPECT_NEAR(std::fabs(glm::dot(t.Rotation(), rotation)), 1.0f, 1e-4f) << t.GetGameObject().Name() << " after " << step;
}

// Every kind of change, in a random order over a small forest, with the cache read at random
// moments in between (so that stale and fresh parts mix): after each step every pose agrees with
// the one worked out from scratch.
TEST_F(TransformTest, CachedPoseFollowsEveryKindOfChange) {
  std::vector<engine::Transform*> all;
  for (int i = 0; i < 12; ++i) {
    // The first three are roots; later ones hang under an earlier entry, so the parent already
    // exists: 3 goes under 0, 4 and 5 under 1, and 11 under 4.
    engine::Transform* parent = i < 3 ? nullptr : all[static_cast<size_t>(i) / 2 - 1];
    all.push_back(&Create(("T" + std::to_string(i)).c_str(), parent)->GetTransform());
  }
  // A fixed seed gives the same sequence of numbers in each run, so a failure can be repeated.
  uint32_t seed = 12345;
  auto next = [&](uint32_t n) {
    seed = seed * 1664525u + 1013904223u;
    // The low bits of such a generator repeat after short cycles, so the lowest eight are dropped
    // before taking the remainder. The result lies in 0 to n - 1, and n must not be zero.
    return (seed >> 8) % n;
  };
  // Gives -10 to 10 in steps of 0.01; times 18, as in the rotations below, that covers -180 to 180
  // degrees.
  auto value = [&] { return static_cast<float>(next(2001)) / 100.0f - 10.0f; };
  auto vec = [&] { return glm::vec3(value(), value(), value()); };
  auto rotation = [&] { return engine::EulerToQuat({value() * 18, value() * 18, value() * 18}); };
  // Each factor lies between 0.5 and 3.4. A zero would flatten an axis, and setting a world pose
  // beneath it could not be undone into local values.
  auto scale = [&] { return glm::vec3(0.5f + next(30) / 10.0f, 0.5f + next(30) / 10.0f, 0.5f + next(30) / 10.0f); };

  // The name labels a failure with the change that came just before it. A randomly picked parent
  // may sit below the transform being moved, so refused moves are part of the mix. New children
  // are not added to the list: they enlarge the tree without being picked or checked themselves.
  const std::vector<std::pair<const char*, std::function<void(engine::Transform&)>>> changes = {
      {"SetLocalPosition", [&](engine::Transform& t) { t.SetLocalPosition(vec()); }},
      {"SetLocalRotation", [&](engine::Transform& t) { t.SetLocalRotation(rotation()); }},
      {"SetLocalScale", [&](engine::Transform& t) { t.SetLocalScale(scale()); }},
      {"SetPosition", [&](engine::Transform& t) { t.SetPosition(vec()); }},
      {"SetRotation", [&](engine::Transform& t) { t.SetRotation(rotation()); }},
      {"SetForward", [&](engine::Transform& t) { t.SetForward(vec() + glm::vec3(0, 0, 0.5f)); }},
      {"Translate", [&](engine::Transform& t) { t.Translate(vec()); }},
      {"SetParent keeping the world pose", [&](engine::Transform& t) { t.SetParent(all[next(12)], true); }},
      {"SetParent keeping the local values", [&](engine::Transform& t) { t.SetParent(all[next(12)], false); }},
      {"SetParent to the root", [&](engine::Transform& t) { t.SetParent(nullptr, next(2) == 0); }},
      {"SetActive", [&](engine::Transform& t) { t.GetGameObject().SetActive(next(2) == 0); }},
      {"new child", [&](engine::Transform& t) { Create("New", &t)->GetTransform().SetLocalPosition(vec()); }},
  };
  for (int step = 0; step < 600; ++step) {
    const auto& [name, change] = changes[next(static_cast<uint32_t>(changes.size()))];
    change(*all[next(12)]);
    // Read a few poses now and then, leaving the rest stale.
    for (uint32_t r = next(3); r > 0; --r) (void)all[next(12)]->Position();
    // The check reads all twelve poses and so refreshes them. Doing it on every seventh step only
    // lets several changes pile up on stale poses in between.
    if (step % 7 == 0) {
      for (engine::Transform* t : all) ASSERT_NO_FATAL_FAILURE(ExpectCacheAgrees(*t, name));
    }
  }
  // The loop last checks at step 595, so this covers steps 596 to 599.
  for (engine::Transform* t : all) ExpectCacheAgrees(*t, "the last step");
}

// A pose made stale by its own move alone refreshes only its position; anything else that changes
// before it is read (its rotation or scale, an ancestor, its parent) must make it refresh in full.
TEST_F(TransformTest, MovedPoseRefreshesInFullWhenMoreChangedBeforeTheRead) {
  // Each change gets the child first and its parent second, and runs after the child has already
  // been moved once without being read.
  const std::vector<std::pair<const char*, std::function<void(engine::Transform&, engine::Transform&)>>> cases = {
      {"nothing else", [](engine::Transform&, engine::Transform&) {}},
      {"moved again", [](engine::Transform& t, engine::Transform&) { t.SetLocalPosition({4, 0, 1}); }},
      {"then turned", [](engine::Transform& t, engine::Transform&) { t.SetLocalEulerAngles({0, 30, 10}); }},
      {"then scaled", [](engine::Transform& t, engine::Transform&) { t.SetLocalScale({1, 3, 2}); }},
      {"parent turned", [](engine::Transform&, engine::Transform& p) { p.SetLocalEulerAngles({20, 0, 0}); }},
      {"parent scaled", [](engine::Transform&, engine::Transform& p) { p.SetLocalScale({2, 2, 0.5f}); }},
      {"to the root keeping local values", [](engine::Transform& t, engine::Transform&) { t.SetParent(nullptr, false); }},
      {"to the root keeping the world pose", [](engine::Transform& t, engine::Transform&) { t.SetParent(nullptr, true); }},
      {"turned, then moved again", [](engine::Transform& t, engine::Transform&) {
         // The order matters here: the later move must not reduce the full refresh that the turn
         // calls for to a position-only one.
         t.SetLocalEulerAngles({0, 45, 0});
         t.SetLocalPosition({0, 2, 0});
       }},
  };
  for (const auto& [what, change] : cases) {
    auto& parent = Create("Parent")->GetTransform();
    parent.SetLocalPosition({1, 2, 3});
    parent.SetLocalEulerAngles({0, 90, 0});
    // Uneven scale under a turned parent makes the result depend on the order of the steps, so a
    // partly refreshed pose shows up in the matrix.
    parent.SetLocalScale({2, 1, 1});
    auto& t = Create("Child", &parent)->GetTransform();
    t.SetLocalEulerAngles({10, 0, 0});
    // This read is needed: without it the move below would land on a pose that is already stale in
    // full, and the position-only path would not be tried.
    ExpectCacheAgrees(t, "setting up");  // fresh now
    // With no further change the world position is (6, 3, 3): (0, 1, 5) turned about Y is (5, 1,
    // 0), and the parent adds (1, 2, 3).
    t.SetLocalPosition({0, 1, 5});
    change(t, parent);
    ExpectCacheAgrees(t, what);
    ExpectCacheAgrees(parent, what);
  }
}

TEST_F(TransformTest, ReparentingMovesTheCachedSubtree) {
  auto& a = Create("A")->GetTransform();
  auto& b = Create("B")->GetTransform();
  a.SetLocalPosition({10, 0, 0});
  b.SetLocalPosition({0, 0, 20});
  b.SetLocalEulerAngles({0, 90, 0});
  auto& child = Create("Child", &a)->GetTransform();
  auto& grandchild = Create("Grandchild", &child)->GetTransform();
  child.SetLocalPosition({0, 1, 0});
  grandchild.SetLocalPosition({0, 0, 1});
  ExpectNear(grandchild.Position(), {10, 1, 1});  // cached now
  child.SetParent(&b, false);
  ExpectNear(grandchild.Position(), {1, 1, 20});  // +Z turned 90 degrees about +Y is +X
  ExpectNear(grandchild.Forward(), {1, 0, 0});
  // To keep its place, the child gets the local position (0, 1, 20) - (10, 0, 0) = (-10, 1, 20)
  // and keeps its quarter turn as a local rotation.
  child.SetParent(&a, true);
  ExpectNear(grandchild.Position(), {1, 1, 20});
  a.SetLocalPosition({0, 0, 0});  // the kept pose now follows A
  // Child now sits at (-10, 1, 20), and the grandchild's +Z offset, turned to +X, adds 1 to x.
  ExpectNear(grandchild.Position(), {-9, 1, 20});
}

TEST_F(TransformTest, InactiveSubtreeKeepsFollowing) {
  auto& root = Create("Root")->GetTransform();
  auto* hidden = Create("Hidden", &root);
  auto& leaf = Create("Leaf", &hidden->GetTransform())->GetTransform();
  leaf.NotifyChanges(engine::TransformChannel::Render);
  std::vector<engine::Ref<engine::Transform>> taken;
  World().GetTransformChanges().Take(engine::TransformChannel::Render, taken);
  ExpectNear(leaf.Position(), {0, 0, 0});
  hidden->SetActive(false);
  root.SetLocalPosition({0, 5, 0});
  hidden->GetTransform().SetLocalScale({2, 2, 2});
  // Three changes at three levels, the root, the hidden parent and the leaf itself, all reach the
  // leaf while it is inactive.
  leaf.SetLocalPosition({1, 0, 0});
  World().GetTransformChanges().Take(engine::TransformChannel::Render, taken);
  ASSERT_EQ(taken.size(), 1u);  // moves while switched off are still reported, once
  hidden->SetActive(true);
  // The leaf's offset of 1 is doubled by the hidden parent, and the root lifts it by 5.
  ExpectNear(leaf.Position(), {2, 5, 0});
  ExpectNear(leaf.LossyScale(), {2, 2, 2});
}

TEST_F(TransformTest, DeepChainStaysCorrectWhereverItChanges) {
  constexpr int kDepth = 400;
  std::vector<engine::Transform*> chain;
  for (int i = 0; i < kDepth; ++i) {
    chain.push_back(&Create("Link", i ? chain.back() : nullptr)->GetTransform());
    chain.back()->SetLocalPosition({0, 0, 1});
    // The turns add up along the chain to 400 * 0.5 = 200 degrees at the tip, so an ancestor that
    // is skipped or counted twice shows.
    chain.back()->SetLocalEulerAngles({0, 0.5f, 0});
  }
  engine::Transform& tip = *chain.back();
  tip.NotifyChanges(engine::TransformChannel::Physics);
  std::vector<engine::Ref<engine::Transform>> taken;
  // Covers the root, the middle, the tip's parent, the tip itself and a link near the root, so a
  // change arrives from far above, from next door and from the tip.
  for (int at : {0, kDepth / 2, kDepth - 2, kDepth - 1, 1}) {
    ExpectCacheAgrees(tip, "reading");
    World().GetTransformChanges().Take(engine::TransformChannel::Physics, taken);
    // For link 0 this sets the value it already has, (0, 0, 1), and the tip must still be reported
    // once.
    chain[static_cast<size_t>(at)]->SetLocalPosition({0, 0.1f * static_cast<float>(at), 1});
    World().GetTransformChanges().Take(engine::TransformChannel::Physics, taken);
    ASSERT_EQ(taken.size(), 1u) << "change at link " << at;
    ExpectCacheAgrees(tip, "a change at link " + std::to_string(at));
    // Link 133 lies below links 0 and 1 but above the other three, so it must follow some of the
    // changes and stay put for the rest.
    ExpectCacheAgrees(*chain[kDepth / 3], "a change at link " + std::to_string(at));
  }
}

}  // namespace

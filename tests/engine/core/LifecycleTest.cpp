// Object model: lifecycle order, activation, deferred destroy, Ref liveness, scene loads.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"

using testing::ElementsAre;
using testing_support::EngineTest;

namespace {

// Lifecycle hooks are checked as exact sequences of text. A Recorder on an object appends
// "name.hook" to the vector that gLog points at, and the fixture points it at its own log for the
// length of a test. Tests build objects, advance the engine with Tick or call the world directly,
// and compare the log, clearing it between steps so that each comparison covers one action.
// Creation and activation hooks run inside the call that causes them, whereas Destroy and scene
// loads take effect during a later Tick.
std::vector<std::string>* gLog = nullptr;

// Records every hook it receives, prefixed with its object's name.
class Recorder : public engine::Component {
 public:
  std::string Tag() const { return GetGameObject().Name(); }
  void Awake() override { Put("Awake"); }
  void OnEnable() override { Put("OnEnable"); }
  void OnDisable() override { Put("OnDisable"); }
  void Start() override { Put("Start"); }
  void FixedUpdate() override { Put("FixedUpdate"); }
  void Update() override { Put("Update"); }
  void LateUpdate() override { Put("LateUpdate"); }
  void OnDestroy() override { Put("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Put(paused ? "Pause" : "Resume"); }

 private:
  void Put(const char* hook) {
    // With no log set a hook is dropped, so a Recorder can run outside the span between SetUp and
    // TearDown.
    if (gLog) gLog->push_back(Tag() + "." + hook);
  }
};

// Adds no hooks of its own; it is there to be attached and found by type.
class Passive : public engine::Component {};

class LifecycleTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    gLog = &log;
  }
  // The base goes first so that hooks run by its teardown still have a live log to write to; gLog
  // is cleared before the fixture, and the log with it, is gone.
  void TearDown() override {
    EngineTest::TearDown();
    gLog = nullptr;
  }
  std::vector<std::string> log;
};

TEST_F(LifecycleTest, FrameOrderIsStartFixedUpdateLate) {
  Create("A")->AddComponent<Recorder>();
  EXPECT_THAT(log, ElementsAre("A.Awake", "A.OnEnable"));
  log.clear();
  Tick(1, 0.02f);  // exactly one fixed step
  EXPECT_THAT(log, ElementsAre("A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"));
}

TEST_F(LifecycleTest, FixedStepsCatchUpAndAreCapped) {
  Create("A")->AddComponent<Passive>();
  // At 0.02 s a step, 0.05 s holds two steps and leaves 0.01 s over for the next frame.
  engine->Tick(0.05f);
  EXPECT_EQ(engine->GetTime().fixedStepCount, 2);
  engine->Tick(10.0f);  // capped at 1/3 s: 0.01 + 0.3333 -> 17 more steps at most
  // 0.3433 s divided by 0.02 is 17.2, so 17 steps; the lower bound of 16 leaves room for rounding
  // in the sum.
  EXPECT_LE(engine->GetTime().fixedStepCount, 2 + 17);
  EXPECT_GE(engine->GetTime().fixedStepCount, 2 + 16);
}

TEST_F(LifecycleTest, TimeScaleZeroStopsGameTimeNotRealTime) {
  engine::Time::SetTimeScale(0);
  Tick(60);
  EXPECT_EQ(engine::Time::TimeSinceStart(), 0.0);
  // Sixty default ticks add up to about one second; the tolerance covers the rounding of the
  // summed frame times.
  EXPECT_NEAR(engine::Time::RealTimeSinceStart(), 1.0, 1e-4);
  EXPECT_EQ(engine->GetTime().fixedStepCount, 0);
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenActivated) {
  engine::GameObject* parent = Create("P");
  parent->SetActive(false);
  // Being created under an inactive parent holds back Awake as well as OnEnable. Awake belongs to
  // the first activation, and switching off later brings OnDisable alone.
  engine::GameObject* child = Create("C", &parent->GetTransform());
  child->AddComponent<Recorder>();
  EXPECT_TRUE(log.empty());
  Tick();
  EXPECT_TRUE(log.empty());
  parent->SetActive(true);
  EXPECT_THAT(log, ElementsAre("C.Awake", "C.OnEnable"));
  log.clear();
  parent->SetActive(false);
  EXPECT_THAT(log, ElementsAre("C.OnDisable"));
}

TEST_F(LifecycleTest, DestroyIsDeferredAndRefsReadEmptyAfterwards) {
  engine::GameObject* a = Create("A");
  auto* rec = a->AddComponent<Recorder>();
  engine::Ref<Recorder> ref(rec);
  engine::Ref<engine::GameObject> objRef(a);
  Tick();
  log.clear();
  engine::Destroy(a);
  EXPECT_TRUE(ref);  // still there until the end of the frame
  EXPECT_EQ(engine::FindFirstObjectByType<Recorder>(), nullptr);  // but no longer found
  // Carries out the destroy asked for above. Update would be in the log if the object still took
  // part in this frame.
  Tick();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(objRef);
  // No more frame hooks once destroy was asked for; only the teardown.
  EXPECT_THAT(log, ElementsAre("A.OnDisable", "A.OnDestroy"));
}

TEST_F(LifecycleTest, RefStaysEmptyWhenItsSlotIsReused) {
  engine::GameObject* a = Create("A");
  engine::Ref<engine::GameObject> ref(a);
  World().DestroyImmediate(a);
  // Enough new objects to make reuse of the freed slot likely; a Ref that went by slot alone would
  // then point at a filler.
  for (int i = 0; i < 50; ++i) Create("filler");
  EXPECT_FALSE(ref);
  // IsSet stays true though the Ref reads as empty, which tells a target that is gone from a Ref
  // that was never given one.
  EXPECT_TRUE(ref.IsSet());
}

TEST_F(LifecycleTest, ObjectDestroyedBeforeItsFirstFrameNeverStarts) {
  engine::GameObject* a = Create("A");
  a->AddComponent<Recorder>();
  engine::Destroy(a);
  Tick();
  // Awake and OnEnable ran when the component was added, so their counterparts must still run,
  // though Start never came.
  EXPECT_THAT(log, ElementsAre("A.Awake", "A.OnEnable", "A.OnDisable", "A.OnDestroy"));
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsTheObject) {
  engine::GameObject* a = Create("A");
  auto* rec = a->AddComponent<Recorder>();
  engine::Destroy(rec);
  Tick();
  EXPECT_EQ(a->GetComponent<Recorder>(), nullptr);
  // The transform counts as a component and outlives the destroyed one, which shows that the
  // object itself was kept.
  EXPECT_EQ(World().LiveComponentCount(), 1u);  // the transform
}

TEST_F(LifecycleTest, ChildrenAreTornDownBeforeTheirParent) {
  engine::GameObject* p = Create("P");
  p->AddComponent<Recorder>();
  Create("C", &p->GetTransform())->AddComponent<Recorder>();
  log.clear();
  // Only the parent is named; the child goes with it, and its hooks come first so that it can
  // still reach its parent in them.
  engine::Destroy(p);
  Tick();
  EXPECT_THAT(log, ElementsAre("C.OnDisable", "C.OnDestroy", "P.OnDisable", "P.OnDestroy"));
}

TEST_F(LifecycleTest, SuspendedBuildWakesDepthFirstOwnObjectFirst) {
  // A suspended object runs no hooks and is not found by type until Wake is called on its root, so
  // a whole tree can be put together before any Awake sees it.
  engine::GameObject* root = World().CreateSuspended("R");
  root->AddComponent<Recorder>();
  engine::GameObject* a = World().CreateSuspended("A", &root->GetTransform());
  a->AddComponent<Recorder>();
  World().CreateSuspended("A1", &a->GetTransform())->AddComponent<Recorder>();
  World().CreateSuspended("B", &root->GetTransform())->AddComponent<Recorder>();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(engine::FindFirstObjectByType<Recorder>(), nullptr);
  World().Wake(*root);
  // Each object gets Awake and OnEnable as a pair before the next one starts, and A's subtree is
  // finished before its sibling B. The search below returns the same order, R, A, A1, B, so index
  // 2 is A1.
  EXPECT_THAT(log, ElementsAre("R.Awake", "R.OnEnable", "A.Awake", "A.OnEnable", "A1.Awake", "A1.OnEnable",
                               "B.Awake", "B.OnEnable"));
  auto all = root->GetComponentsInChildren<Recorder>();
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[2]->GetGameObject().Name(), "A1");
}

TEST_F(LifecycleTest, DiscardedBuildRunsNoHooksAndLeavesNothing) {
  // A baseline, because other objects may already be alive; discarding must bring the count back
  // to it exactly.
  const size_t before = engine::Object::LiveCount();
  engine::GameObject* root = World().CreateSuspended("R");
  root->AddComponent<Recorder>();
  World().CreateSuspended("A", &root->GetTransform())->AddComponent<Recorder>();
  World().DiscardSuspended(root);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(engine::Object::LiveCount(), before);
}

TEST_F(LifecycleTest, SceneReloadRebuildsSceneAndKeepsPersistentObjects) {
  int loads = 0;
  World().SetSceneLoader([&](engine::World& w, engine::Scene& scene, const std::string& name) -> engine::Status {
    ++loads;
    // The number in the name shows which load made the object, and passing `scene` puts it in the
    // scene being loaded.
    engine::GameObject* g = w.CreateSuspended("S" + std::to_string(loads), nullptr, &scene);
    g->AddComponent<Recorder>();
    w.Wake(*g);
    EXPECT_EQ(name, "Level");
    return {};
  });
  ASSERT_TRUE(World().LoadSceneNow("Level"));
  engine::GameObject* keep = Create("K");
  keep->AddComponent<Recorder>();
  // Moves K out of the level into the persistent scene, so the reload below leaves it alone.
  engine::DontDestroyOnLoad(*keep);
  Tick();
  log.clear();
  // Only asks for the load. The old scene still gets its Update and LateUpdate in the next Tick,
  // then is torn down before the new one is built; S2 has woken by then but has no Start or Update
  // yet.
  World().ReloadActiveScene();
  EXPECT_TRUE(World().HasPendingLoad());
  Tick(1, 0.0f);  // a zero-length frame: no fixed step
  EXPECT_THAT(log, ElementsAre("S1.Update", "K.Update", "S1.LateUpdate", "K.LateUpdate", "S1.OnDisable",
                               "S1.OnDestroy", "S2.Awake", "S2.OnEnable"));
  EXPECT_EQ(World().ActiveScene()->Name(), "Level");
  // S2 alone: S1 was destroyed and K belongs to the persistent scene.
  EXPECT_EQ(World().ActiveScene()->RootCount(), 1u);
  EXPECT_EQ(keep->GetScene(), &World().PersistentScene());
}

TEST_F(LifecycleTest, FailedSceneLoadReportsTheError) {
  World().SetSceneLoader([](engine::World&, engine::Scene&, const std::string& name) -> engine::Status {
    return engine::MakeError("Scenes/" + name + ": missing");
  });
  // The error does not come back from this call; it can be read from LastLoadError once a Tick has
  // tried the load.
  World().LoadScene("Nope");
  Tick();
  EXPECT_EQ(World().LastLoadError(), "Scenes/Nope: missing");
}

TEST_F(LifecycleTest, PauseRunsHooksAndFreezesTime) {
  Create("A")->AddComponent<Recorder>();
  Tick();
  log.clear();
  engine->SetPaused(true);
  // Ten paused frames must add nothing to the log between Pause and Resume.
  Tick(10);
  engine->SetPaused(false);
  EXPECT_THAT(log, ElementsAre("A.Pause", "A.Resume"));
  const double before = engine::Time::TimeSinceStart();
  engine->Tick(5.0f);  // the first frame after a resume is clamped
  // Five seconds went in and less than 0.05 s of game time may come out, so time spent in the
  // background does not turn into a jump.
  EXPECT_LT(engine::Time::TimeSinceStart() - before, 0.05);
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveObjectSwitchesTheSubtreeOffAndBack) {
  engine::GameObject* off = Create("Off");
  off->SetActive(false);
  engine::GameObject* a = Create("A");
  a->AddComponent<Recorder>();
  Create("C", &a->GetTransform())->AddComponent<Recorder>();
  log.clear();
  // The hooks run inside SetParent, with no Tick needed, and the parent comes before its child,
  // the reverse of the order in a destroy. Moving back gives OnEnable without a second Awake.
  a->GetTransform().SetParent(&off->GetTransform());
  EXPECT_THAT(log, ElementsAre("A.OnDisable", "C.OnDisable"));
  log.clear();
  a->GetTransform().SetParent(nullptr);
  EXPECT_THAT(log, ElementsAre("A.OnEnable", "C.OnEnable"));
}

TEST_F(LifecycleTest, GetComponentsInChildrenSkipsInactiveUnlessAsked) {
  engine::GameObject* root = Create("R");
  root->AddComponent<Passive>();
  engine::GameObject* off = Create("Off", &root->GetTransform());
  off->AddComponent<Passive>();
  off->SetActive(false);
  Create("On", &off->GetTransform())->AddComponent<Passive>();
  // "On" was never switched off itself but sits under an inactive object, so it is skipped along
  // with "Off" and only the root's own component counts.
  EXPECT_EQ(root->GetComponentsInChildren<Passive>().size(), 1u);
  EXPECT_EQ(root->GetComponentsInChildren<Passive>(true).size(), 3u);
}

}  // namespace

// Many siblings destroyed in one frame leave their parent's list in one batch: exactly the
// destroyed ones go (their refs empty, their hooks gone from every frame list), the others stay in
// their order and keep running; roots of the scene destroyed alongside go the same way.
TEST_F(LifecycleTest, DestroyingEveryThirdOfManySiblingsLeavesTheRestInOrder) {
  engine::GameObject* parent = Create("P");
  // Refs and not plain pointers, since they are read again after some of the objects are gone.
  std::vector<engine::Ref<engine::GameObject>> kids;
  for (int i = 0; i < 30; ++i) {
    engine::GameObject* c = Create(("c" + std::to_string(i)).c_str(), &parent->GetTransform());
    c->AddComponent<Recorder>();
    Create(("g" + std::to_string(i)).c_str(), &c->GetTransform())->AddComponent<Recorder>();
    kids.emplace_back(c);
  }
  engine::GameObject* rootA = Create("RootA");
  rootA->AddComponent<Recorder>();
  engine::Ref<engine::GameObject> rootB(Create("RootB"));
  rootB->AddComponent<Recorder>();
  // Gets every Start out of the way, so that all of them are running objects when the destroys
  // come.
  Tick();
  // Destroyed out of order, a root among them.
  for (int i = 27; i >= 0; i -= 3) engine::Destroy(kids[static_cast<size_t>(i)].Get());
  engine::Destroy(rootB.Get());
  // Taken after the Destroy calls but before the Tick that carries them out, so it still includes
  // everything about to go.
  const size_t liveBefore = World().LiveComponentCount();
  Tick();
  // The Tick before this did the removal; clearing here leaves the log with one full frame of the
  // survivors.
  log.clear();
  Tick();

  std::vector<std::string> left;
  for (engine::GameObject* c : parent->Children()) left.push_back(c->Name());
  std::vector<std::string> expected;
  for (int i = 0; i < 30; ++i)
    if (i % 3 != 0) expected.push_back("c" + std::to_string(i));
  EXPECT_EQ(left, expected);
  for (int i = 0; i < 30; ++i) EXPECT_EQ(static_cast<bool>(kids[static_cast<size_t>(i)]), i % 3 != 0) << i;
  EXPECT_FALSE(rootB);
  // 10 children with a grandchild each (transform and recorder apiece) and the root's two.
  EXPECT_EQ(World().LiveComponentCount(), liveBefore - 10 * 2 * 2 - 2);
  size_t updates = 0;
  for (const std::string& line : log) {
    // The dot in front matters: ".Update" does not match "c1.FixedUpdate" or "c1.LateUpdate", so
    // each object is counted once a frame.
    if (line.find(".Update") == std::string::npos) continue;
    ++updates;
    EXPECT_NE(line, "RootB.Update");
    for (int i = 0; i < 30; i += 3) {
      EXPECT_NE(line, "c" + std::to_string(i) + ".Update");
      EXPECT_NE(line, "g" + std::to_string(i) + ".Update");
    }
  }
  EXPECT_EQ(updates, 20u * 2 + 1);  // the surviving children and grandchildren, and RootA
}

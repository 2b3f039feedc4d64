// Tasks and routines on a running engine: game-time delays, fire-and-forget, failures and who
// hears about them, per-frame routines bound to their owner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/task/Delay.h"
#include "engine/task/Routine.h"
#include "engine/task/Task.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Task;

// Counts how many frames of a coroutine were released (its locals destroyed).
struct FrameGuard {
  // Written from the destructor, possibly as late as the engine's end, so the counter has to
  // outlive the coroutine frame.
  int* released;
  ~FrameGuard() { ++*released; }
};

// Collects failures that nobody looked at, so tests can check both that one was reported and that
// none was.
class TaskTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::SetUnobservedFailureHandler([this](const engine::Error& e) { unobserved.push_back(e.message); });
  }
  // The order matters. The handler stays installed while the base class tears down, so a failure
  // reported during that step still lands in the list. It must be removed afterwards because it
  // captures this, and the fixture is about to be destroyed.
  void TearDown() override {
    EngineTest::TearDown();
    engine::SetUnobservedFailureHandler(nullptr);
  }
  std::vector<std::string> unobserved;
};

// The log is held by reference across the wait, so the caller's vector has to live until the task
// ends or is released.
Task<> Opening(std::vector<std::string>& log, double seconds, int* released) {
  FrameGuard guard{released};
  log.push_back("start camera");
  co_await engine::Delay(seconds);
  // Time is logged in tenths of a second, rounded: a wake-up at 2.004 s gives 20.04 + 0.5, cut to
  // 20. That absorbs the small overshoot of the frame that ends the delay.
  log.push_back("main camera at " + std::to_string(static_cast<int>(engine::Time::TimeSinceStart() * 10 + 0.5)));
}

TEST_F(TaskTest, DelayCountsGameTimeAndForgetLetsItRunOn) {
  std::vector<std::string> log;
  int released = 0;
  engine::Forget(Opening(log, 2.0, &released));
  EXPECT_EQ(log, (std::vector<std::string>{"start camera"}));  // the first steps ran inside the call
  // 1.5 s of game time pass, then the 5 s at scale zero count for nothing, and 0.6 s more make 2.1
  // s. The delay of 2 s has to end in that last stretch.
  RunSeconds(1.5);
  engine::Time::SetTimeScale(0);
  RunSeconds(5);
  EXPECT_EQ(log.size(), 1u);
  engine::Time::SetTimeScale(1);
  RunSeconds(0.6);
  EXPECT_EQ(log, (std::vector<std::string>{"start camera", "main camera at 20"}));
  EXPECT_EQ(released, 1);
  EXPECT_TRUE(unobserved.empty());
}

Task<int> Score(double seconds, int value) {
  co_await engine::Delay(seconds);
  co_return value;
}

// The second Score is not started until the first has delivered, so the two delays add up to about
// 1 s instead of running side by side.
Task<int> Sum(int* seen) {
  int a = co_await Score(0.5, 40);
  int b = co_await Score(0.5, 2);
  *seen = a + b;
  co_return a + b;
}

TEST_F(TaskTest, AwaitedValuesArriveInOrder) {
  int seen = 0;
  auto task = Sum(&seen);
  EXPECT_FALSE(task.IsDone());
  // At 0.6 s the first value is there and the second is still waiting, so nothing has been stored.
  // The next 0.5 s bring the total to 1.1 s and finish the sum.
  RunSeconds(0.6);
  EXPECT_EQ(seen, 0);
  RunSeconds(0.5);
  ASSERT_TRUE(task.IsDone());
  ASSERT_NE(task.Value(), nullptr);
  EXPECT_EQ(*task.Value(), 42);
  EXPECT_EQ(seen, 42);
}

// Does the same as Score but carries a guard, so the release of an awaited inner frame can be
// counted as well.
Task<int> GuardedScore(double seconds, int value, int* released) {
  FrameGuard guard{released};
  co_await engine::Delay(seconds);
  co_return value;
}

// Shares the counter with the task it awaits, so releasing the whole chain adds 2.
Task<> AwaitsGuardedScore(std::vector<std::string>& log, int* released) {
  FrameGuard guard{released};
  const int value = co_await GuardedScore(5.0, 7, released);
  log.push_back("got " + std::to_string(value));
}

// A forgotten task still waiting when its engine goes away (a game closed during the opening
// camera) is released with it, the whole await chain, without running on.
TEST_F(TaskTest, ForgottenTasksWaitingOnADelayAreReleasedWithTheEngine) {
  std::vector<std::string> log;
  int released = 0;
  engine::Forget(Opening(log, 2.0, &released));
  engine::Forget(AwaitsGuardedScore(log, &released));
  RunSeconds(1.0);
  EXPECT_EQ(released, 0);
  // Ends the engine while log and released still exist, as the guards write to the counter when
  // their frames are destroyed.
  engine.reset();
  // One frame of Opening, one of AwaitsGuardedScore and one of the GuardedScore it waits for. A
  // lower number would mean that part of the chain leaked.
  EXPECT_EQ(released, 3);
  EXPECT_EQ(log, (std::vector<std::string>{"start camera"}));
  EXPECT_TRUE(unobserved.empty());
}

// The message is taken by value so that the coroutine frame owns a copy. A reference to the
// caller's temporary string would dangle after the first suspension.
Task<> FailLater(double seconds, std::string message, int* released) {
  FrameGuard guard{released};
  co_await engine::Delay(seconds);
  // Awaiting Fail ends the task at this point: the frame is released and the line below is never
  // reached.
  co_await engine::Fail(message);
  ADD_FAILURE() << "a failed task must not go on";
}

// Has no guard of its own, so the counter shows the child's frame alone.
Task<> Parent(std::vector<std::string>& log, int* released) {
  log.push_back("before");
  co_await FailLater(0.1, "no last field", released);
  log.push_back("after");  // never: the failure ends the parent as well
}

TEST_F(TaskTest, ForgottenFailureGoesToTheHandlerOnce) {
  std::vector<std::string> log;
  int released = 0;
  engine::Forget(Parent(log, &released));
  RunSeconds(0.5);
  EXPECT_EQ(log, (std::vector<std::string>{"before"}));
  // The failure passes through two tasks, child and parent, yet is reported a single time, by the
  // outermost one that was forgotten.
  EXPECT_EQ(unobserved, (std::vector<std::string>{"no last field"}));
  EXPECT_EQ(released, 1);  // the child's frame went with the parent's
}

TEST_F(TaskTest, ObservedFailuresAreNotReported) {
  int released = 0;
  {
    // The task is kept and asked about its failure, which counts as observing it. The inner scope
    // then destroys it, and the handler must stay silent.
    auto task = FailLater(0.1, "read", &released);
    RunSeconds(0.2);
    ASSERT_TRUE(task.Failed());
    EXPECT_EQ(task.GetError()->message, "read");
  }
  std::string caught;
  // A lambda's captures live in the closure object and not in the coroutine frame. The named
  // variable keeps them alive until the task has ended; calling a temporary lambda here would
  // leave the resumed coroutine with dangling captures.
  auto catcher = [&]() -> Task<> {
    // Catch turns the child's failure into a status value, so the awaiting task goes on instead of
    // failing with it.
    engine::Status s = co_await engine::Catch(FailLater(0.1, "caught", &released));
    if (!s) caught = s.ErrorMessage();
  };
  engine::Forget(catcher());
  RunSeconds(0.2);
  EXPECT_EQ(caught, "caught");
  EXPECT_TRUE(unobserved.empty());
  EXPECT_EQ(released, 2);
}

TEST_F(TaskTest, DroppedFailedTaskIsReportedAndTheDefaultHandlerLogs) {
  int released = 0;
  { auto task = FailLater(0, "dropped", &released); RunSeconds(0.1); }
  // Nobody asked this task for its result before it was destroyed, so its failure goes to the
  // handler instead of vanishing.
  EXPECT_EQ(unobserved, (std::vector<std::string>{"dropped"}));

  // Passing nullptr brings back the default handler, which writes an error line to the log.
  engine::SetUnobservedFailureHandler(nullptr);
  std::vector<std::string> lines;
  engine::Log::SetSink([&](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Error) lines.emplace_back(text);
  });
  engine::Forget(FailLater(0, "to the log", &released));
  RunSeconds(0.1);
  // The sink refers to the local vector, so it has to be removed before the test returns.
  engine::Log::SetSink(nullptr);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("to the log"), std::string::npos);
}

class Walker : public engine::Component {};

// Never returns by itself, so its guard fires only when somebody else destroys the frame. That
// makes released a proof that the routine was really torn down.
engine::Routine Steps(std::vector<long>& frames, int* released) {
  FrameGuard guard{released};
  for (;;) {
    frames.push_back(engine::Time::FrameCount());
    co_await engine::NextFrame{};
  }
}

// The frame numbers in the log show when each step ran: the first inside StartRoutine, the second
// one frame later, the third after the wait.
engine::Routine SettingsAfterOneFrame(std::vector<std::string>& log) {
  log.push_back("first " + std::to_string(engine::Time::FrameCount()));
  co_await engine::NextFrame{};
  log.push_back("second " + std::to_string(engine::Time::FrameCount()));
  co_await engine::WaitSeconds{0.5};
  log.push_back("waited " + std::to_string(engine::Time::FrameCount()));
}

TEST_F(TaskTest, RoutineStepsOncePerFrameAfterItsFirstStep) {
  auto* walker = Create("Walker")->AddComponent<Walker>();
  Tick(2);
  std::vector<std::string> log;
  auto h = engine::StartRoutine(*walker, SettingsAfterOneFrame(log));
  // The first step runs during the call to StartRoutine, in the current frame 2, without waiting
  // for a Tick.
  EXPECT_EQ(log, (std::vector<std::string>{"first 2"}));
  Tick();
  EXPECT_EQ(log.back(), "second 3");
  Tick(29);  // frame 32: 0.483 s later
  EXPECT_EQ(log.size(), 2u);
  // The wait began in frame 3, and 0.5 s are 30 frames of 1/60 s, so it ends in frame 33.
  Tick();
  EXPECT_EQ(log.back(), "waited 33");
  EXPECT_FALSE(engine->Of<engine::RoutineService>().IsRunning(h));
}

// Runs the same endless routine against four ways of stopping it. Each must release the frame and
// keep it from ever stepping again.
TEST_F(TaskTest, RoutineStopsWithItsOwner) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*stop)(engine::GameObject&, Walker&);
    // Tells whether the owner is gone afterwards, in which case its pointers must not be used any
    // more.
    bool destroys;
  };
  const Case cases[] = {
      {"destroyed", [](engine::GameObject& g, Walker&) { engine::Destroy(&g); }, true},
      {"disabled", [](engine::GameObject&, Walker& w) { w.SetEnabled(false); }, false},
      {"deactivated", [](engine::GameObject& g, Walker&) { g.SetActive(false); }, false},
      {"stopped", [](engine::GameObject&, Walker& w) { engine::StopAllRoutines(w); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* object = Create("Walker");
    auto* walker = object->AddComponent<Walker>();
    std::vector<long> frames;
    int released = 0;
    engine::StartRoutine(*walker, Steps(frames, &released));
    Tick(2);
    // One step inside StartRoutine and one for each of the two frames.
    EXPECT_EQ(frames.size(), 3u);
    c.stop(*object, *walker);
    Tick(3);
    EXPECT_EQ(frames.size(), 3u);
    EXPECT_EQ(released, 1);
    // Only an owner that survived can be switched on again. A routine that had merely been paused
    // would take a fourth step in the Tick that follows.
    if (!c.destroys) {
      object->SetActive(true);
      walker->SetEnabled(true);
    }
    Tick();
    EXPECT_EQ(frames.size(), 3u);  // stopped for good, not paused
  }
}

// Like Steps but without a guard, for tests that tell routines apart by where their frame numbers
// land.
engine::Routine EveryFrame(std::vector<long>& frames) {
  for (;;) {
    frames.push_back(engine::Time::FrameCount());
    co_await engine::NextFrame{};
  }
}

TEST_F(TaskTest, AStaleRoutineHandleDoesNotReachTheRoutineThatReusedItsSlot) {
  auto* walker = Create("Walker")->AddComponent<Walker>();
  auto& routines = engine->Of<engine::RoutineService>();
  std::vector<long> first, second;
  const auto old = engine::StartRoutine(*walker, EveryFrame(first));
  engine::StopRoutine(old);
  const auto fresh = engine::StartRoutine(*walker, EveryFrame(second));
  // With equal indices only the rest of the handle can tell the two apart. Without that the checks
  // below would prove nothing, hence the ASSERT.
  ASSERT_EQ(old.index, fresh.index);  // the slot was reused
  EXPECT_FALSE(routines.IsRunning(old));
  // Stopping through a stale handle has to do nothing, or old code could end a routine it never
  // started.
  engine::StopRoutine(old);
  EXPECT_TRUE(routines.IsRunning(fresh));
  Tick(2);
  EXPECT_EQ(second.size(), 3u);
  EXPECT_EQ(first.size(), 1u);
  EXPECT_EQ(routines.RunningCount(), 1u);
}

// Stops itself in its second step and starts another routine in the same step: its slot must not
// be handed to the new routine while its own frame still runs.
engine::Routine StopsItselfAndStartsAnother(engine::Component& owner, const engine::RoutineHandle* self,
                                            std::vector<long>& started, int* released, bool* ranOn) {
  FrameGuard guard{released};
  co_await engine::NextFrame{};
  // The handle comes in by pointer because it is known only after StartRoutine has returned, while
  // the first step runs inside that call. Reading it is therefore put off until after the first
  // NextFrame. Stopping does not cut the step short: the code runs on to its next co_await and
  // ends there.
  engine::StopRoutine(*self);
  engine::StartRoutine(owner, EveryFrame(started));
  co_await engine::NextFrame{};
  *ranOn = true;
}

TEST_F(TaskTest, ARoutineStoppedInsideItsStepEndsAfterTheStepAndKeepsItsSlotTillThen) {
  auto* walker = Create("Walker")->AddComponent<Walker>();
  auto& routines = engine->Of<engine::RoutineService>();
  engine::RoutineHandle self;
  std::vector<long> started;
  int released = 0;
  bool ranOn = false;
  // The assignment fills in the handle that the routine reads through &self in its next step, so
  // self has to be declared before the call and outlive the routine.
  self = engine::StartRoutine(*walker, StopsItselfAndStartsAnother(*walker, &self, started, &released, &ranOn));
  Tick();
  EXPECT_EQ(released, 1);
  EXPECT_FALSE(routines.IsRunning(self));
  EXPECT_EQ(routines.RunningCount(), 1u);
  // The new routine took its first step inside StartRoutine and was not stepped a second time in
  // the same frame. Two more frames then bring it to 3.
  EXPECT_EQ(started.size(), 1u);
  Tick(2);
  EXPECT_EQ(started.size(), 3u);
  EXPECT_FALSE(ranOn);
}

}  // namespace

// Streams on a running engine: lifetime binding, frame delays, per-frame and fixed-step streams,
// game-time timers and the message broker.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/rx/Rx.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Unit;

// Has no behaviour of its own. It only gives AddTo and the per-frame streams a component whose
// lifetime they can follow.
class Probe : public engine::Component {};

class RxEngineTest : public testing_support::EngineTest {};  // each engine has its own broker

TEST_F(RxEngineTest, AddToEndsWhenTheObjectIsDestroyed) {
  auto* object = Create("Owner");
  auto* probe = object->AddComponent<Probe>();
  engine::Subject<int> source;
  int heard = 0;
  // AddTo ties the subscription to the component and still returns the handle, so the test can ask
  // later whether it was disposed.
  auto d = source.Subscribe([&](int) { ++heard; }).AddTo(*probe);
  source.OnNext(1);
  engine::Destroy(object);
  source.OnNext(2);  // destroy is deferred: still alive this frame
  Tick();
  source.OnNext(3);
  EXPECT_EQ(heard, 2);
  EXPECT_TRUE(d.IsDisposed());
  // The binding takes the observer out of the subject, so a long-lived source does not gather dead
  // entries as its listeners come and go.
  EXPECT_EQ(source.ObserverCount(), 0u);
}

TEST_F(RxEngineTest, AddToEndsWhenOnlyTheComponentIsDestroyed) {
  auto* object = Create("Owner");
  auto* probe = object->AddComponent<Probe>();
  engine::ReactiveProperty<int> value(0);
  std::vector<int> heard;
  auto d = value.Subscribe([&](int v) { heard.push_back(v); }).AddTo(*probe);
  // Only the component goes and its object lives on, so the binding has to follow the component
  // itself.
  engine::Destroy(probe);
  Tick();
  value = 5;
  // The single 0 is the property's current value, delivered on subscribing. The 5 set after the
  // Tick is not heard.
  EXPECT_EQ(heard, (std::vector<int>{0}));
  EXPECT_TRUE(d.IsDisposed());
}

TEST_F(RxEngineTest, AddToEndsWithTheEngine) {
  engine::MessageBroker broker;  // outlives the engine (the engine's own goes with it)
  int heard = 0;
  auto* probe = Create("Owner")->AddComponent<Probe>();
  // The returned handle is dropped at once and the subscription still hears the first message, so
  // letting go of a handle does not cancel anything. Only the probe's end does.
  broker.Receive<int>().Subscribe([&](int) { ++heard; }).AddTo(*probe);
  broker.Publish(1);
  engine.reset();  // the scene goes with the engine
  broker.Publish(2);
  EXPECT_EQ(heard, 1);
}

TEST_F(RxEngineTest, DelayFrameDeliversInTheFramePhaseOfALaterFrame) {
  auto* object = Create("Owner");
  auto* probe = object->AddComponent<Probe>();
  engine::ReactiveProperty<int> level(0);
  std::vector<std::pair<int, long>> heard;  // value, frame
  // A reactive property sends its current value on subscribing. Skip(1) drops that initial 0, so
  // only real changes reach the delay.
  level.Skip(1).DelayFrame(1).Subscribe([&](int v) { heard.push_back({v, engine::Time::FrameCount()}); }).AddTo(*probe);
  std::vector<std::pair<int, long>> twoLater;
  auto d2 = level.Skip(1).DelayFrame(2).Subscribe([&](int v) { twoLater.push_back({v, engine::Time::FrameCount()}); });
  // Brings the frame count to 2, which the frame numbers below build on.
  Tick(2);
  // Changed inside frame 3 (from a per-frame stream): heard in frame 4.
  auto d = engine::UpdateAsObservable(*probe).Subscribe([&](Unit) {
    // The stream fires in every frame, so the check limits the change to frame 3. Setting the
    // level twice shows that values of one frame are neither merged nor reordered by the delay.
    if (engine::Time::FrameCount() == 3) {
      level = 7;
      level = 8;
    }
  });
  // This is frame 3, in which the change happens. Nothing may be heard yet, although the delay is
  // just one frame.
  Tick();
  EXPECT_TRUE(heard.empty());
  // Runs frames 4 to 6. A delay of 1 delivers in 3 + 1 = 4 and a delay of 2 in 3 + 2 = 5, and the
  // frame to spare would show a double delivery.
  Tick(3);
  EXPECT_EQ(heard, (std::vector<std::pair<int, long>>{{7, 4}, {8, 4}}));
  EXPECT_EQ(twoLater, (std::vector<std::pair<int, long>>{{7, 5}, {8, 5}}));
}

TEST_F(RxEngineTest, DelayedValueOfADisposedSubscriptionIsDropped) {
  engine::Subject<int> source;
  int heard = 0;
  auto d = source.DelayFrame(1).Subscribe([&](int) { ++heard; });
  source.OnNext(1);
  // The value is already waiting for the next frame when the subscription ends, so the check has
  // to happen at delivery and not only on arrival.
  d.Dispose();
  Tick(3);
  EXPECT_EQ(heard, 0);
}

TEST_F(RxEngineTest, PerFrameAndFixedStepStreamsFollowTheFrameLoop) {
  auto* object = Create("Owner");
  auto* probe = object->AddComponent<Probe>();
  std::vector<std::string> log;
  auto a = engine::UpdateAsObservable(*probe).Subscribe([&](Unit) { log.push_back("frame"); });
  auto b = engine::FixedUpdateAsObservable(*probe).Subscribe([&](Unit) { log.push_back("fixed"); });
  auto c = engine::UpdateAsObservable(*probe).Subscribe([&](Unit) { log.push_back("frame2"); });
  Tick(1, 0.05f);  // two fixed steps (0.04 s) then the frame; 0.01 s carried over
  // Fixed steps come before the frame although their subscription was made after the first
  // per-frame one. Within the same stream, observers run in the order they subscribed.
  EXPECT_EQ(log, (std::vector<std::string>{"fixed", "fixed", "frame", "frame2"}));
  log.clear();
  object->SetActive(false);
  Tick(1, 0.05f);
  EXPECT_TRUE(log.empty());
  object->SetActive(true);
  bool ended = false;
  // The second callback is the completion: when its owner is destroyed the stream ends properly
  // instead of just falling silent.
  auto e = engine::UpdateAsObservable(*probe).Subscribe([](Unit) {}, [&] { ended = true; });
  engine::Destroy(object);
  Tick();
  EXPECT_TRUE(ended);
}

TEST_F(RxEngineTest, CountDownFromTimerTicksInGameTime) {
  // A count-down of 2.5 s in steps of 1 s: 2.5, 1.5, 0.5, then the end at the fourth tick (3 s).
  const float sec = 2.5f, interval = 1.0f;
  std::vector<std::pair<float, double>> progress;
  // A negative time stands for "not ended yet", which is checked after 2.9 s.
  double endedAt = -1;
  // A first delay of 0 makes tick 0 due at once, and tick n after n seconds. Tick 3 gives 2.5 - 3
  // = -0.5, which TakeWhile does not pass on but turns into the end of the stream. That is why the
  // end comes at 3 s and not at 2.5 s.
  auto d = engine::Observables::Timer(0, interval)
               .Select([=](long n) { return sec - interval * static_cast<float>(n); })
               .TakeWhile([](float remain) { return remain > 0; })
               .Subscribe([&](float remain) { progress.push_back({remain, engine::Time::TimeSinceStart()}); },
                          [&] { endedAt = engine::Time::TimeSinceStart(); });
  EXPECT_TRUE(progress.empty());  // never inside Subscribe
  RunSeconds(2.9);
  ASSERT_EQ(progress.size(), 3u);
  EXPECT_FLOAT_EQ(progress[0].first, 2.5f);
  EXPECT_FLOAT_EQ(progress[2].first, 0.5f);
  EXPECT_NEAR(progress[0].second, 1.0 / 60, 1e-6);  // tick 0 in the first frame
  EXPECT_LT(endedAt, 0);
  RunSeconds(0.2);
  // The tick at 3 s is delivered by the first frame that reaches it, so the end may lie up to one
  // frame of 1/60 s away.
  EXPECT_NEAR(endedAt, 3.0, 1.0 / 60 + 1e-6);
  EXPECT_TRUE(d.IsDisposed());
}

TEST_F(RxEngineTest, TimersStandStillAtTimeScaleZero) {
  int fired = 0;
  auto d = engine::Observables::Timer(0.5).Subscribe([&](long) { ++fired; });
  // Uses up 0.4 s of the 0.5 s. The ten seconds at scale zero add nothing, and 0.2 s more make 0.6
  // s, past the due time.
  RunSeconds(0.4);
  engine::Time::SetTimeScale(0);
  RunSeconds(10);
  EXPECT_EQ(fired, 0);
  engine::Time::SetTimeScale(1);
  RunSeconds(0.2);
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(d.IsDisposed());  // a one-shot timer ends after its tick
}

TEST_F(RxEngineTest, IntervalStartsAfterOnePeriodAndALongFrameDeliversEveryTick) {
  std::vector<long> ticks;
  auto d = engine::Observables::Interval(0.1).Subscribe([&](long n) { ticks.push_back(n); });
  Tick(5);  // 0.083 s
  EXPECT_TRUE(ticks.empty());
  // One long frame passes three due times. Each tick is delivered with its own number, so
  // subscribers that count ticks do not lose any.
  Tick(1, 0.3f);  // 0.383 s: ticks at 0.1, 0.2, 0.3
  EXPECT_EQ(ticks, (std::vector<long>{0, 1, 2}));
  d.Dispose();
  RunSeconds(1);
  EXPECT_EQ(ticks.size(), 3u);
  // Disposing must also clear the scheduler's entry. A timer that was merely muted would stay
  // pending here.
  EXPECT_EQ(engine::Scheduler::Of(*engine).PendingCount(), 0u);
}

struct WaterEvent {
  int type;
};
// Carries no data: the static type alone decides which subscribers a message reaches.
struct OtherEvent {};

TEST_F(RxEngineTest, BrokerDeliversSynchronouslyByType) {
  auto& broker = engine::MessageBroker::Of();
  std::vector<int> heard;
  int others = 0;
  // A message without listeners is gone. It is not kept for later subscribers, which is why the
  // list below starts with 1 and not 0.
  broker.Publish(WaterEvent{0});  // nobody listens yet
  auto a = broker.Receive<WaterEvent>().Subscribe([&](const WaterEvent& e) { heard.push_back(e.type); });
  auto b = broker.Receive<OtherEvent>().Subscribe([&](const OtherEvent&) { ++others; });
  broker.Publish(WaterEvent{1});
  EXPECT_EQ(heard, (std::vector<int>{1}));  // inside Publish
  broker.Publish(WaterEvent{2});
  a.Dispose();
  broker.Publish(WaterEvent{3});
  EXPECT_EQ(heard, (std::vector<int>{1, 2}));
  EXPECT_EQ(others, 0);
}

}  // namespace

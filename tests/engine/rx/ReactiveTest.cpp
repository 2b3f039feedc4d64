// Observable values, subjects, operators and disposables, without a running engine.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"

namespace {

using engine::Observable;
using engine::ReactiveProperty;
using engine::Subject;

// A property tells its current value inside Subscribe and after that speaks only when the value
// differs. Of the four sets below only 4 and 2 are changes, which gives 3, 4, 2.
TEST(ReactivePropertyTest, TellsCurrentValueAtOnceThenOnlyChanges) {
  ReactiveProperty<int> level(3);
  // The read-only view refers to the same property, so a change made through level is heard and
  // read through view.
  const engine::ReadOnly<int>& view = level;
  std::vector<int> heard;
  auto d = view.Subscribe([&](int v) { heard.push_back(v); });
  EXPECT_EQ(heard, (std::vector<int>{3}));
  level.SetValue(3);  // equal: nobody hears
  level = 4;
  level.SetValue(4);
  level.SetValue(2);
  EXPECT_EQ(heard, (std::vector<int>{3, 4, 2}));
  EXPECT_EQ(view.Value(), 2);
  // Equal to the current value, so SetValue would be silent here; the forced call adds a fourth
  // entry.
  level.SetValueAndForceNotify(2);
  EXPECT_EQ(heard.size(), 4u);
}

TEST(ReactivePropertyTest, SkipOneHearsOnlyLaterChanges) {
  ReactiveProperty<std::string> state("Ready");
  std::vector<std::string> heard;
  // The value that Skip uses up is the current one, told at subscription; without it "Ready" would
  // be heard at once.
  auto d = state.Skip(1).Subscribe([&](const std::string& s) { heard.push_back(s); });
  EXPECT_TRUE(heard.empty());
  state = std::string("Normal");
  EXPECT_EQ(heard, (std::vector<std::string>{"Normal"}));
}

TEST(ReactivePropertyTest, ChangeMadeInsideANotificationReachesEveryoneInOrder) {
  ReactiveProperty<int> value(0);
  std::vector<std::string> log;
  auto a = value.Skip(1).Subscribe([&](int v) {
    log.push_back("a" + std::to_string(v));
    // The condition keeps the handler from setting the value again when it hears its own change.
    if (v == 1) value = 2;  // nested change
  });
  auto b = value.Skip(1).Subscribe([&](int v) { log.push_back("b" + std::to_string(v)); });
  value = 1;
  // The nested change is told in full first; then b still hears the value of the outer change.
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "a2", "b2", "b1"}));
  EXPECT_EQ(value.Value(), 2);
}

TEST(ReactivePropertyTest, DestroyedValueStopsItsSubscriptionsSilently) {
  std::vector<int> heard;
  bool completed = false;
  // Declared outside the block so that the handle outlives the property and can be asked about it
  // afterwards.
  engine::Disposable d;
  {
    ReactiveProperty<int> value(1);
    d = value.Subscribe([&](int v) { heard.push_back(v); }, [&] { completed = true; });
  }
  EXPECT_TRUE(d.IsDisposed());
  EXPECT_FALSE(completed);
  EXPECT_EQ(heard, (std::vector<int>{1}));
}

// One row of the operator table: chain builds the operator on a given source, and expected is what
// comes out when the source sends 1 to 6.
struct OperatorCase {
  const char* name;
  std::function<Observable<int>(const Observable<int>&)> chain;
  std::vector<int> expected;
  // True for operators that finish on their own. They must complete once and leave the source with
  // no observer before the source itself ends.
  bool completesEarly;  // ends before the source does
};

TEST(OperatorTest, TableOfOperators) {
  // Operators that end on a value differ in whether they pass it on: TakeWhile stops at 3 without
  // delivering it, while First and Take deliver their last value and then complete.
  const std::vector<OperatorCase> cases = {
      {"Skip", [](const Observable<int>& o) { return o.Skip(2); }, {3, 4, 5, 6}, false},
      {"SkipMoreThanAll", [](const Observable<int>& o) { return o.Skip(10); }, {}, false},
      {"Where", [](const Observable<int>& o) { return o.Where([](int v) { return v % 2 == 0; }); }, {2, 4, 6}, false},
      {"Select", [](const Observable<int>& o) { return o.Select([](int v) { return v * 10; }); },
       {10, 20, 30, 40, 50, 60}, false},
      {"TakeWhile", [](const Observable<int>& o) { return o.TakeWhile([](int v) { return v < 3; }); }, {1, 2}, true},
      {"First", [](const Observable<int>& o) { return o.First(); }, {1}, true},
      {"FirstMatching", [](const Observable<int>& o) { return o.First([](int v) { return v > 4; }); }, {5}, true},
      {"Take", [](const Observable<int>& o) { return o.Take(3); }, {1, 2, 3}, true},
      {"Chained",
       [](const Observable<int>& o) {
         // Of 1 to 6, Skip drops 1 and Where drops 4. The rest become -2, -3, -5 and -6, and -6 is
         // not above -6, so the chain ends on the last value sent.
         return o.Skip(1).Where([](int v) { return v != 4; }).Select([](int v) { return -v; }).TakeWhile([](int v) {
           return v > -6;
         });
       },
       {-2, -3, -5}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Subject<int> source;
    std::vector<int> heard;
    int completions = 0;
    auto d = c.chain(source.AsObservable()).Subscribe([&](int v) { heard.push_back(v); }, [&] { ++completions; });
    for (int i = 1; i <= 6; ++i) source.OnNext(i);
    EXPECT_EQ(heard, c.expected);
    EXPECT_EQ(completions, c.completesEarly ? 1 : 0);
    // An operator that ended also lets go of its source.
    EXPECT_EQ(source.ObserverCount(), c.completesEarly ? 0u : 1u);
    // Where the operator is still running, the source's end passes through it; where it had
    // already ended, there must be no second completion. Either way the total is 1.
    source.OnCompleted();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(d.IsDisposed());
  }
}

TEST(OperatorTest, EachSubscriptionCountsItsOwnSkip) {
  Subject<int> source;
  // An operator only describes the work, and its counter starts anew with each Subscribe. The
  // second subscriber joins after 1, so it skips 2 and hears only 3.
  auto skipped = source.Skip(1);
  std::vector<int> first, second;
  auto a = skipped.Subscribe([&](int v) { first.push_back(v); });
  source.OnNext(1);
  auto b = skipped.Subscribe([&](int v) { second.push_back(v); });
  source.OnNext(2);
  source.OnNext(3);
  EXPECT_EQ(first, (std::vector<int>{2, 3}));
  EXPECT_EQ(second, (std::vector<int>{3}));
}

TEST(SubjectTest, DisposeStopsDeliveryEvenFromInsideANotification) {
  Subject<int> source;
  std::vector<std::string> log;
  // Declared before the first observer so that its handler can capture it by reference; it is
  // assigned further down, before a value is sent.
  engine::Disposable second;
  auto first = source.Subscribe([&](int v) {
    log.push_back("1:" + std::to_string(v));
    second.Dispose();  // the later observer must not hear this value
  });
  second = source.Subscribe([&](int v) { log.push_back("2:" + std::to_string(v)); });
  // Both are subscribed when 7 is sent. The first handler disposes the second in the middle of the
  // delivery, so the subject must check each observer again just before calling it.
  source.OnNext(7);
  first.Dispose();
  source.OnNext(8);
  EXPECT_EQ(log, (std::vector<std::string>{"1:7"}));
  EXPECT_EQ(source.ObserverCount(), 0u);
}

TEST(SubjectTest, SubscriberAddedDuringANotificationHearsFromTheNextOne) {
  Subject<int> source;
  std::vector<int> late;
  // Held outside the handler, so the handle does not vanish when the handler returns.
  engine::Disposable lateSub;
  auto d = source.Subscribe([&](int v) {
    // The list of observers grows while the subject is delivering 1. The new observer must not get
    // that value, so it hears 2 only.
    if (v == 1) lateSub = source.Subscribe([&](int w) { late.push_back(w); });
  });
  source.OnNext(1);
  source.OnNext(2);
  EXPECT_EQ(late, (std::vector<int>{2}));
}

TEST(SubjectTest, CompletedSubjectEndsLateSubscribersAtOnce) {
  Subject<int> source;
  int ends = 0;
  auto a = source.Subscribe([](int) {}, [&] { ++ends; });
  source.OnCompleted();
  // A second end and a value after the end are both ignored, so the first observer counts one end.
  source.OnCompleted();
  source.OnNext(1);
  // Subscribing to a finished subject runs the end handler inside Subscribe, which makes the
  // second of the two ends.
  auto b = source.Subscribe([](int) { ADD_FAILURE() << "no value after the end"; }, [&] { ++ends; });
  EXPECT_EQ(ends, 2);
}

TEST(CompositeDisposableTest, DisposesMembersAndLaterAdditions) {
  Subject<int> source;
  int heard = 0;
  engine::CompositeDisposable group;
  // The handle is handed to the group and not kept here, so disposing the group is what ends the
  // subscription.
  source.Subscribe([&](int) { ++heard; }).AddTo(group);
  source.Subscribe([&](int) { ++heard; }).AddTo(group);
  source.OnNext(1);
  EXPECT_EQ(heard, 2);
  group.Dispose();
  source.OnNext(2);
  EXPECT_EQ(heard, 2);
  // The group stays disposed and cannot be filled again: a subscription added to it now is
  // disposed at once, so code that wants to go on needs a new group.
  auto late = source.Subscribe([&](int) { ++heard; }).AddTo(group);
  EXPECT_TRUE(late.IsDisposed());
  source.OnNext(3);
  EXPECT_EQ(heard, 2);
}

TEST(DisposableTest, CreateRunsItsActionOnce) {
  int runs = 0;
  auto d = engine::Disposable::Create([&] { ++runs; });
  EXPECT_FALSE(d.IsDisposed());
  d.Dispose();
  // Disposing twice is allowed and must not repeat the action, since a handle may be disposed by
  // hand and by its owner as well.
  d.Dispose();
  EXPECT_EQ(runs, 1);
  // An empty handle counts as disposed, so a handle that was never assigned needs no special
  // check.
  EXPECT_TRUE(engine::Disposable().IsDisposed());
}

}  // namespace

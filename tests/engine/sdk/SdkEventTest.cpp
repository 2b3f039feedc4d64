// SDK notifications: order, disposal, changes while raising, and subscriptions outliving the event.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/sdk/SdkEvent.h"

namespace {

TEST(SdkEvent, CallsHandlersInSubscriptionOrderWithArguments) {
  engine::SdkEvent<const std::string&, int> event;
  std::vector<std::string> seen;
  // Each handler puts its own letter first, so the list shows both the order and the arguments:
  // "a" + "u" + "7" is "au7".
  auto a = event.Subscribe([&](const std::string& unit, int code) { seen.push_back("a" + unit + std::to_string(code)); });
  auto b = event.Subscribe([&](const std::string& unit, int code) { seen.push_back("b" + unit + std::to_string(code)); });
  event.Invoke("u", 7);
  EXPECT_EQ(seen, (std::vector<std::string>{"au7", "bu7"}));
}

TEST(SdkEvent, DisposedOrDestroyedSubscriptionIsNotCalled) {
  engine::SdkEvent<> event;
  int a = 0, b = 0;
  auto first = event.Subscribe([&] { ++a; });
  {
    // Lives only to the end of the block, so its destructor has to unsubscribe; first is ended by
    // Dispose instead. Each handler therefore counts one of its possible calls.
    auto second = event.Subscribe([&] { ++b; });
    event.Invoke();
  }  // second destroyed
  first.Dispose();
  event.Invoke();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(event.SubscriberCount(), 0u);
}

TEST(SdkEvent, HandlerMayDisposeALaterHandlerAndSubscribeNewOnes) {
  engine::SdkEvent<> event;
  int later = 0, added = 0;
  // Declared before the first handler, which captures it by reference, but filled only after that
  // handler has subscribed, so its turn comes later.
  engine::SdkSubscription laterSub;
  std::vector<engine::SdkSubscription> addedSubs;
  auto first = event.Subscribe([&] {
    laterSub.Dispose();
    // The subscription is kept in the list because destroying it would remove the new handler at
    // once.
    addedSubs.push_back(event.Subscribe([&] { ++added; }));
  });
  laterSub = event.Subscribe([&] { ++later; });
  event.Invoke();
  EXPECT_EQ(later, 0);  // disposed before its turn
  EXPECT_EQ(added, 0);  // subscribed during the call: from the next one on
  // This round adds a second new handler, but only the one from the first round is called, so the
  // count is 1.
  event.Invoke();
  EXPECT_EQ(added, 1);
}

TEST(SdkEvent, SubscriptionOutlivingTheEventDisposesSafely) {
  engine::SdkSubscription sub;
  {
    engine::SdkEvent<> event;
    sub = event.Subscribe([] {});
    EXPECT_TRUE(sub.IsActive());
  }
  EXPECT_FALSE(sub.IsActive());
  sub.Dispose();  // must not touch the freed event
}

TEST(SdkEvent, MovedSubscriptionKeepsTheHandler) {
  engine::SdkEvent<> event;
  int calls = 0;
  engine::SdkSubscription moved;
  {
    auto original = event.Subscribe([&] { ++calls; });
    // The handler now belongs to moved; the end of original at the closing brace must not
    // unsubscribe it.
    moved = std::move(original);
  }
  event.Invoke();
  EXPECT_EQ(calls, 1);
}

}  // namespace

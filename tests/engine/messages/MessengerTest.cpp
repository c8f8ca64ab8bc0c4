/*
 * Checks the message dispatcher: subscribers register an object and a method under a name, and a
 * send calls them at once or after a delay that the frame loop counts down. Plain Probe objects
 * record what reached them and can act inside the handler, while an engine component shows what
 * happens when a subscriber dies. The fixture runs frames of 0.1 s, so delays turn into frame
 * counts. The last tests cover misuse, which is logged and otherwise ignored, and the cost of an
 * immediate send.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/HeadlessApp.h"
#include "engine/log/Log.h"
#include "tests/support/AllocationCounter.h"

using namespace engine;

namespace {

// A plain (non-engine) subscriber that notes what reached it.
struct Probe {
  std::string label;
  std::vector<std::string>* trace = nullptr;
  std::function<void(const Message&)> react;  // runs inside the handler
  int calls = 0;
  std::optional<int> lastInt;  // the int data, or empty when the data was no int

  // The reaction comes last, after the call is counted and traced. A message sent from inside it
  // therefore shows up later in the trace than the one that caused it.
  void On(const Message& m) {
    ++calls;
    // Data gives null when the stored type is another one, so the pointer is tested before it is
    // read.
    lastInt = m.Data<int>() ? std::optional<int>(*m.Data<int>()) : std::nullopt;
    if (trace) trace->push_back(label + ":" + std::string(m.name));
    if (react) react(m);
  }
};

// A subscriber that is an engine object, so the dispatcher can see it die.
struct ScreenListener : Component {
  int calls = 0;
  void On(const Message&) { ++calls; }
};

// Members are built in this order, so the app is up before Messenger::Get() is called.
struct MessengerTest : ::testing::Test {
  HeadlessApp app{0.1f};
  Messenger& messenger = Messenger::Get();
};

}  // namespace

TEST_F(MessengerTest, DelayZeroCallsEveryCurrentSubscriberInsideTheSend) {
  Probe a{"a"}, b{"b"}, other{"other"};
  messenger.AddListener("COIN", &a, &Probe::On);
  messenger.AddListener("COIN", &b, &Probe::On);
  messenger.AddListener("GEM", &other, &Probe::On);
  EXPECT_EQ(messenger.ListenerCount("COIN"), 2u);

  messenger.Broadcast("COIN", std::any(100));
  EXPECT_EQ(a.calls, 1);
  EXPECT_EQ(b.calls, 1);
  EXPECT_EQ(other.calls, 0);

  // There are also overloads that take a delay as a float; an int must not be converted to one of
  // those.
  messenger.Broadcast("COIN", 150);  // plain int data, not a delay
  EXPECT_EQ(a.calls, 2);
  EXPECT_EQ(a.lastInt, 150);

  messenger.Broadcast("NOBODY_LISTENS");  // dropped quietly
  app.RunFrames(3);
  EXPECT_EQ(a.calls, 2) << "nothing was queued for later";
}

TEST_F(MessengerTest, DelayedMessageReachesTheSubscribersPresentAtDelivery) {
  struct Case {
    const char* what;
    bool subscribeBeforeSend;
    bool subscribeAfterSend;
    bool unsubscribeAfterSend;
    int expectedCalls;
  };
  const std::vector<Case> cases = {
      {"subscribed throughout", true, false, false, 1},
      {"subscribes after the send, before delivery", false, true, false, 1},
      {"unsubscribes before delivery", true, false, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Probe p;
    if (c.subscribeBeforeSend) messenger.AddListener("SQUAD_ADD_HERO", &p, &Probe::On);
    // Due after 0.5 s. One frame and then three make 0.4 s, still too early; two more reach 0.6 s,
    // so the check does not hang on how ten-thousandths round at exactly 0.5.
    messenger.Broadcast("SQUAD_ADD_HERO", std::any(7), 0.5f);
    EXPECT_EQ(p.calls, 0) << "a delayed message is not delivered inside the send";
    app.RunFrames(1);
    if (c.subscribeAfterSend) messenger.AddListener("SQUAD_ADD_HERO", &p, &Probe::On);
    if (c.unsubscribeAfterSend) messenger.RemoveListener("SQUAD_ADD_HERO", &p, &Probe::On);
    app.RunFrames(3);  // 0.4 s
    EXPECT_EQ(p.calls, 0) << "not before its time";
    app.RunFrames(2);
    EXPECT_EQ(p.calls, c.expectedCalls);
    if (c.expectedCalls > 0) {
      EXPECT_EQ(p.lastInt, 7);
    }
    // The messenger keeps the address of p, which ends with this round of the loop, so it must be
    // unsubscribed first. The third case has already done so.
    if (!c.unsubscribeAfterSend) messenger.RemoveListener("SQUAD_ADD_HERO", &p, &Probe::On);
  }
}

TEST_F(MessengerTest, DelayedMessagesArriveInDueOrderOnRealTime) {
  std::vector<std::string> trace;
  Probe p{"p", &trace};
  for (const char* name : {"A", "B", "C"}) messenger.AddListener(name, &p, &Probe::On);
  // A lone float is a delay and the message carries no data. B is sent before A, so the trace can
  // only come out right if due time decides and not the order of sending.
  messenger.Broadcast("B", 0.5f);
  messenger.Broadcast("A", 0.3f);
  messenger.Broadcast("C", 0.5f);  // same time as B: after it, in send order
  Time::SetTimeScale(0);           // paused game: delays still run
  // Six frames pass 0.6 s of real time, enough for all three although game time stands still.
  app.RunFrames(6);
  EXPECT_EQ(trace, (std::vector<std::string>{"p:A", "p:B", "p:C"}));
}

TEST_F(MessengerTest, DestroyedSubscriberIsNeverCalledAndItsEntryIsDropped) {
  GameObject* screen = CreateGameObject("screen");
  auto* listener = screen->AddComponent<ScreenListener>();
  messenger.AddListener("UPDATE_EXP", listener, &ScreenListener::On);
  messenger.Broadcast("UPDATE_EXP", 0.2f);
  Ref<ScreenListener> ref = listener;
  Destroy(screen);
  // The object goes away in this frame, 0.1 s after the send, while the delayed message is still
  // waiting for its 0.2 s.
  app.RunFrames(1);
  ASSERT_FALSE(ref);

  messenger.Broadcast("UPDATE_EXP");  // would reach freed memory if it called
  app.RunFrames(3);                   // and the delayed one falls due
  // RemoveListener was never called; the messenger itself has dropped the entry of the dead
  // component.
  EXPECT_EQ(messenger.ListenerCount("UPDATE_EXP"), 0u);
}

TEST_F(MessengerTest, HandlersChangingSubscriptionsDuringABroadcast) {
  std::vector<std::string> trace;
  Probe first{"first", &trace}, second{"second", &trace}, late{"late", &trace};
  // Runs in the middle of the send of M and changes the list being walked: it removes a subscriber
  // still to come, adds a new one and removes itself. The function object lives in the probe, not
  // in the messenger, so it outlasts its own removal.
  first.react = [&](const Message&) {
    messenger.RemoveListener("M", &second, &Probe::On);
    messenger.AddListener("M", &late, &Probe::On);
    messenger.RemoveListener("M", &first, &Probe::On);
    // The probe traces before it reacts, so the size is 1 on the first call and the nested send
    // happens once.
    if (trace.size() == 1) messenger.Broadcast("NESTED");
  };
  Probe nested{"nested", &trace};
  messenger.AddListener("M", &first, &Probe::On);
  messenger.AddListener("M", &second, &Probe::On);
  messenger.AddListener("NESTED", &nested, &Probe::On);

  messenger.Broadcast("M");
  EXPECT_EQ(trace, (std::vector<std::string>{"first:M", "nested:NESTED"}))
      << "the removed one is skipped, the added one waits for the next message";
  trace.clear();
  // Only late is still subscribed, so the second send shows that both removals and the addition
  // took hold.
  messenger.Broadcast("M");
  EXPECT_EQ(trace, (std::vector<std::string>{"late:M"}));
  EXPECT_EQ(messenger.ListenerCount("M"), 1u);
}

TEST_F(MessengerTest, DataIsReadByTypeAndAnyOtherTypeFallsBack) {
  struct Item {
    int id;
    int level;
  };
  // Static, so the lambdas below can use it without a capture and its address stays valid for the
  // pointer case.
  static Item item{3, 9};
  struct Case {
    const char* what;
    std::any data;
    // The type must match exactly, as with std::any_cast: a bool is not read as an int, and an
    // Item* is not read as a const Item*.
    std::function<bool(const Message&)> readsAsSent;
  };
  const std::vector<Case> cases = {
      {"int", std::any(150), [](const Message& m) { return m.Data<int>() && *m.Data<int>() == 150; }},
      {"bool", std::any(true), [](const Message& m) { return m.Data<bool>() && *m.Data<bool>() && !m.Data<int>(); }},
      {"record", std::any(item), [](const Message& m) { return m.Data<Item>() && m.Data<Item>()->level == 9; }},
      {"pointer", std::any(&item),
       [](const Message& m) { return m.Data<Item*>() && *m.Data<Item*>() == &item && !m.Data<const Item*>(); }},
      {"none", std::any(), [](const Message& m) { return !m.Data<int>() && !m.Data<Item*>(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Probe probe;
    // Starts as false so that a handler that is never reached fails the check too.
    bool readsAsSent = false;
    probe.react = [&](const Message& m) { readsAsSent = c.readsAsSent(m); };
    messenger.AddListener("DATA", &probe, &Probe::On);
    messenger.Broadcast("DATA", c.data);
    EXPECT_EQ(probe.calls, 1);
    EXPECT_TRUE(readsAsSent);
    messenger.RemoveListener("DATA", &probe, &Probe::On);
  }
}

TEST_F(MessengerTest, BadSubscriptionsAreHarmlessAndLoggedOnce) {
  LogCapture log;
  Probe p;
  messenger.RemoveListener("NEVER_SUBSCRIBED", &p, &Probe::On);
  messenger.RemoveListener("NEVER_SUBSCRIBED", &p, &Probe::On);
  // The same mistake made twice gives one line, which keeps a fault repeated every frame from
  // filling the log.
  EXPECT_EQ(log.Count("nothing to unsubscribe from \"NEVER_SUBSCRIBED\""), 1u);

  messenger.AddListener("TWICE", &p, &Probe::On);
  messenger.AddListener("TWICE", &p, &Probe::On);
  messenger.Broadcast("TWICE");
  EXPECT_EQ(p.calls, 1) << "one subscription, one call";
  EXPECT_EQ(log.Count("subscribed twice to \"TWICE\""), 1u);
  messenger.RemoveListener("TWICE", &p, &Probe::On);
  // The first removal takes the only entry, so this one finds nothing. That proves the second
  // AddListener added no hidden duplicate.
  messenger.RemoveListener("TWICE", &p, &Probe::On);
  EXPECT_EQ(log.Count("nothing to unsubscribe from \"TWICE\""), 1u);

  // The type is spelled out because it cannot be deduced from nullptr.
  messenger.AddListener<Probe>("NULL_OWNER", nullptr, &Probe::On);
  messenger.AddListener<Probe>("NULL_METHOD", &p, nullptr);
  messenger.Broadcast("NULL_OWNER");
  messenger.Broadcast("NULL_METHOD");
  // One line for each of the two names; the sends above must reach nobody.
  EXPECT_EQ(log.Count("without owner or method is ignored"), 2u);

  messenger.Broadcast("NEGATIVE", -1.0f);
  EXPECT_EQ(log.Count("\"NEGATIVE\" sent with a bad delay"), 1u);
}

TEST_F(MessengerTest, ImmediateSendWithAnIntAllocatesNothing) {
  // Created at full size and not resized later, since the messenger holds the address of each
  // element. With no trace and no reaction set, the handlers themselves allocate nothing.
  std::vector<Probe> probes(100);
  for (Probe& p : probes) messenger.AddListener("UPDATE_CURRENCY_COIN", &p, &Probe::On);
  const std::string_view name = "UPDATE_CURRENCY_COIN";
  // The first send may set up storage that later ones reuse, so it stays outside the count.
  messenger.Broadcast(name, std::any(0));  // warm
  testsupport::AllocationCounter allocations;
  for (int i = 0; i < 10; ++i) messenger.Broadcast(name, std::any(i));
  EXPECT_EQ(allocations.count(), 0u);
  // One warming send and ten counted ones, seen by the last subscriber in the list.
  EXPECT_EQ(probes.back().calls, 11);
}

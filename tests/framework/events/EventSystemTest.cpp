/*
 * Pins down the order in which queued events reach their handlers, and what happens when handlers
 * send, register, reset or throw while the queue is drained. Sending only queues an event;
 * ProcessEvents() drains the queue, ProcessEvent() calls the handlers directly. Listeners append
 * "tag:event" to a shared trace, so comparing that trace checks calls and order together.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/events/GameEventSystem.h"
#include "framework/events/NarrativeEventSystem.h"

namespace Roadmoor {
namespace {

using ::testing::ElementsAre;
using Trace = std::vector<std::string>;

// The callback is bound to this object's address, so a listener must stay in place and outlive its
// registrations. Deregistering works with a newly made Callback(), which has to compare equal to
// the registered one.
struct Listener {
  Listener(Trace& trace, std::string tag) : trace(trace), tag(std::move(tag)) {}
  void Handle(const std::string& evt) {
    trace.push_back(tag + ":" + evt);
    // Emptied before it is called, so an action that leads back into this listener does not run a
    // second time.
    if (during) std::exchange(during, nullptr)();
  }
  EventCallback Callback() { return EventCallback(this, &Listener::Handle); }

  Trace& trace;
  std::string tag;
  std::function<void()> during;  // runs once, inside the next call
};

class Events : public ::testing::Test {
 protected:
  NarrativeEventSystem events;
  // Declared before the listeners, which keep a reference to it.
  Trace trace;
  Listener x{trace, "x"}, y{trace, "y"};
};

TEST_F(Events, EventSentDuringTheDrainIsHandledInItBehindThoseWaiting) {
  for (const char* name : {"a", "b", "c"}) events.RegisterAction(name, x.Callback());
  // When "a" is handled, "b" is already waiting, so "c" lines up behind it and still belongs to
  // the same drain.
  x.during = [&] { events.SendEvent("c"); };
  events.SendEvent("a");
  events.SendEvent("b");
  EXPECT_THAT(trace, ElementsAre());  // sending only queues
  events.ProcessEvents();
  EXPECT_THAT(trace, ElementsAre("x:a", "x:b", "x:c"));
  EXPECT_EQ(events.QueuedCount(), 0u);
}

TEST_F(Events, NamesMatchExactly) {
  events.RegisterAction("Door.Open", x.Callback());
  // Three near misses in case, trailing space and length, then the exact name; only the last may
  // arrive.
  for (const char* name : {"door.open", "Door.Open ", "Door.Ope", "Door.Open"}) events.SendEvent(name);
  events.ProcessEvents();
  EXPECT_THAT(trace, ElementsAre("x:Door.Open"));
}

TEST_F(Events, RegisteringTwiceCallsTwiceAndDeregisterTakesOne) {
  events.RegisterAction("e", x.Callback());
  events.RegisterAction("e", y.Callback());
  events.RegisterAction("e", x.Callback());
  events.ProcessEvent("e");
  EXPECT_THAT(trace, ElementsAre("x:e", "y:e", "x:e"));
  trace.clear();
  // The list x, y, x becomes x, y. Removing the first match instead would leave y, x, which the
  // trace would show.
  events.Deregister("e", x.Callback());  // the last one
  events.Deregister("unknown", x.Callback());
  events.ProcessEvent("e");
  EXPECT_THAT(trace, ElementsAre("x:e", "y:e"));
}

TEST_F(Events, EmptiedHandlerDropsTheEventUntilSomeoneRegistersAgain) {
  events.RegisterAction("e", x.Callback());
  events.Deregister("e", x.Callback());
  // With no callback left the event is used up and not saved for later: y, registered afterwards,
  // sees only the second event.
  events.SendEvent("e");
  events.ProcessEvents();
  EXPECT_THAT(trace, ElementsAre());
  events.RegisterAction("e", y.Callback());
  events.ProcessEvent("e");
  EXPECT_THAT(trace, ElementsAre("y:e"));
}

TEST_F(Events, HandlerChangesDuringACallCountFromTheNextEvent) {
  events.RegisterAction("e", x.Callback());
  events.RegisterAction("e", y.Callback());
  // Changes the list from x, y to x, y, y while the first event is being handled. That event still
  // reaches x and y once, the second one x, y, y, which makes five entries.
  x.during = [&] {
    events.Deregister("e", y.Callback());
    events.RegisterAction("e", y.Callback());
    events.RegisterAction("e", y.Callback());
  };
  events.SendEvent("e");
  events.SendEvent("e");
  events.ProcessEvents();
  EXPECT_THAT(trace, ElementsAre("x:e", "y:e", "x:e", "y:e", "y:e"));
}

TEST_F(Events, ThrowingCallbackEndsTheDrainAndKeepsTheRestQueued) {
  events.RegisterAction(
      "bad", EventCallback([](const std::string&) { throw std::runtime_error("handler failed"); }));
  events.RegisterAction("ok", x.Callback());
  for (const char* name : {"ok", "bad", "ok"}) events.SendEvent(name);
  // The failing event leaves the queue although its handler threw; otherwise the second drain
  // would throw again and never reach the last "ok".
  EXPECT_THROW(events.ProcessEvents(), std::runtime_error);
  EXPECT_THAT(trace, ElementsAre("x:ok"));
  events.ProcessEvents();
  EXPECT_THAT(trace, ElementsAre("x:ok", "x:ok"));
}

TEST_F(Events, ResetForgetsHandlersAndQueue) {
  events.RegisterAction("e", x.Callback());
  events.SendEvent("e");
  events.Reset();
  // Sent after the reset, to show that the registration is gone and not just the queued event.
  events.SendEvent("e");
  events.ProcessEvents();
  EXPECT_THAT(trace, ElementsAre());
}

// A Reset from inside a handler: the running handler finishes with its name intact, and
// what is sent afterwards in the same drain is handled by the handlers registered anew.
TEST_F(Events, ResetDuringTheDrainFinishesTheRunningHandler) {
  // Too long for the small-string buffer of the usual std::string implementations, so a name
  // released by the reset would be freed memory when y reads it.
  events.RegisterAction("first.event.with.a.long.name", x.Callback());
  events.RegisterAction("first.event.with.a.long.name", y.Callback());
  events.RegisterAction("dropped", y.Callback());
  x.during = [&] {
    events.Reset();
    events.RegisterAction("after", x.Callback());
    events.SendEvent("after");
  };
  events.SendEvent("first.event.with.a.long.name");
  events.SendEvent("dropped");
  events.ProcessEvents();
  EXPECT_THAT(trace, ElementsAre("x:first.event.with.a.long.name", "y:first.event.with.a.long.name", "x:after"));
  EXPECT_EQ(events.QueuedCount(), 0u);
}

// The handler being drained is the one found last; after a Reset it must not take new
// registrations under its name, which belong to the fresh handlers.
TEST_F(Events, RegisteringTheRunningNameAfterAResetReachesTheNewHandler) {
  events.RegisterAction("e", x.Callback());
  x.during = [&] {
    events.Reset();
    events.RegisterAction("e", y.Callback());
    events.SendEvent("e");
  };
  events.SendEvent("e");
  events.ProcessEvents();
  EXPECT_THAT(trace, ElementsAre("x:e", "y:e"));
}

TEST_F(Events, EndlessResendShowsOnceInTheLog) {
  engine::CaptureSink log;
  int left = 150000;
  events.RegisterAction("again", EventCallback([&](const std::string& evt) {
                          // One send from outside and 149999 from here make 150000 calls; the last
                          // call brings the counter to 0 and sends nothing.
                          if (--left > 0) events.SendEvent(evt);
                        }));
  events.SendEvent("again");
  events.ProcessEvents();
  EXPECT_EQ(left, 0);  // the drain itself is not cut short
  ASSERT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("'again'"));
}

TEST(GameEvents, ImmediateEventGoesAheadOfTheQueueAndLeavesIt) {
  // The system is static and shared by the whole process. It is reset here against leftovers, and
  // again at the end because the callbacks point to the local listener.
  GameEventSystem::Reset();
  Trace trace;
  Listener x{trace, "x"};
  GameEventSystem::RegisterAction("OnLoopEnd", x.Callback());
  GameEventSystem::RegisterAction("queued", x.Callback());
  GameEventSystem::SendEvent("queued");
  // Calls the handler at once, leaving "queued" waiting. The later drain adds only that one, so
  // the immediate event was never put in the queue.
  GameEventSystem::SendImmediateEvent("OnLoopEnd");
  EXPECT_THAT(trace, ElementsAre("x:OnLoopEnd"));
  GameEventSystem::ProcessEvents();
  EXPECT_THAT(trace, ElementsAre("x:OnLoopEnd", "x:queued"));
  GameEventSystem::Deregister("OnLoopEnd", x.Callback());
  GameEventSystem::SendImmediateEvent("OnLoopEnd");
  EXPECT_EQ(trace.size(), 2u);
  GameEventSystem::Reset();
}

}  // namespace
}  // namespace Roadmoor

/*
 * Drives a queue that initializes its services in order and raises its finished event once they
 * have all started and none is busy. Services, listeners and tests write to one trace, so the
 * order of its lines is the order of the steps. The queue can run within one call, as a routine,
 * or by itself in the first frame. Services that stay busy after starting hold the event back,
 * which several tests play through.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ServiceFixtures.h"
#include "framework/services/InitServiceQueue.h"

namespace Tarnwick::ServiceLoader::testing {
namespace {

using Services::ServiceLocator;
using ::testing::ElementsAre;

// An empty component, there because a routine needs one to be started on.
class Host : public engine::Component {};

class Queue : public ::testing::Test {
 protected:
  Trace trace;
  engine::testing::HeadlessWorld w;
  ServiceLocator& locator = w.CreateWith<ServiceLocator>("locator");
  ServiceA& a = w.CreateWith<ServiceA>("a", trace, "A");
  ServiceB& b = w.CreateWith<ServiceB>("b", trace, "B");
  // Declared after the trace and both services because MakeQueue uses them and members are
  // initialized in declaration order.
  InitServiceQueue& queue = MakeQueue();

  InitServiceQueue& MakeQueue() {
    auto& q = w.CreateWith<InitServiceQueue>("queue");
    // Off here, so that a test which steps the world does not also start the queue that way.
    q.autoInitializeOnStart = false;
    q.services = {&a, &b};
    q.initializationFinished += engine::Event<>::Listener([this] { trace.push_back("finished"); });
    return q;
  }
  // What each service can find through the locator while it starts.
  void NoteFindsOnInit() {
    a.onInit = [this] { NoteFinds("A"); };
    b.onInit = [this] { NoteFinds("B"); };
  }
  void NoteFinds(const std::string& who) {
    trace.push_back(who + " finds A:" + (locator.HasServiceRegistered<ServiceA>() ? "yes" : "no") +
                    " B:" + (locator.HasServiceRegistered<ServiceB>() ? "yes" : "no"));
  }
};

TEST_F(Queue, SynchronousRunFinishesWithinTheCallAfterAllAfterAllInitialized) {
  NoteFindsOnInit();
  queue.InitializeServices();
  trace.push_back("returned");
  // A is registered only after its InitService has returned, so it cannot find itself, while B
  // already finds A. That finished precedes returned shows nothing was left for a later frame.
  EXPECT_THAT(trace, ElementsAre("init A", "A finds A:no B:no", "init B", "B finds A:yes B:no", "after A",
                                 "after B", "finished", "returned"));
  EXPECT_FALSE(queue.IsBusy());
}

TEST_F(Queue, RoutineRunRegistersEachServiceOnlyAfterItsRoutineEnded) {
  NoteFindsOnInit();
  auto& host = w.CreateWith<Host>("host");
  const auto run = host.StartRoutine(queue.InitializeServicesRoutine());
  // Busy from the moment the routine is started, before a frame has been stepped.
  EXPECT_TRUE(queue.IsBusy());
  w.Step(10);
  EXPECT_FALSE(run.IsRunning());
  EXPECT_THAT(trace, ElementsAre("init A", "A finds A:no B:no", "init B", "B finds A:yes B:no", "after A",
                                 "after B", "finished"));
}

TEST_F(Queue, AutoInitializeRunsInTheFirstFrame) {
  queue.autoInitializeOnStart = true;
  EXPECT_THAT(trace, ElementsAre());
  w.Step();
  EXPECT_THAT(trace, ElementsAre("init A", "init B", "after A", "after B", "finished"));
}

TEST_F(Queue, FinishedWaitsForTheLastBusyServiceAndComesAgainOnALaterBusyPhase) {
  a.onInit = [this] { a.SetIsBusy(true); };
  b.onInit = [this] { b.SetIsBusy(true); };
  queue.initializationFinished += engine::Event<>::Listener(
      [this] { trace.push_back(std::string("A reads busy:") + (a.IsBusy() ? "yes" : "no")); });
  queue.InitializeServices();
  EXPECT_TRUE(queue.IsBusy());
  // Time passing does not end the wait; the services have to clear their flags.
  w.StepSeconds(2.0);
  b.SetIsBusy(false);
  EXPECT_TRUE(queue.IsBusy());
  trace.clear();
  a.SetIsBusy(false);
  EXPECT_THAT(trace, ElementsAre("finished", "A reads busy:yes"));  // the flag is stored last
  EXPECT_FALSE(queue.IsBusy());

  trace.clear();
  // A busy phase after the run raises the event again. The repeated true is not a second phase, so
  // one false is enough to end it.
  a.SetIsBusy(true);
  a.SetIsBusy(true);  // counts once
  a.SetIsBusy(false);
  EXPECT_THAT(trace, ElementsAre("finished", "A reads busy:yes"));
}

TEST_F(Queue, EveryBusyWriteIsLoggedEvenWithoutAChange) {
  // Drops what the setup logged, leaving just the three writes below.
  w.log().Clear();
  a.SetIsBusy(true);  // no queue has started it: only the flag and the line
  a.SetIsBusy(true);
  a.SetIsBusy(false);
  std::vector<std::string> lines;
  for (const auto& entry : w.log().entries) {
    EXPECT_EQ(entry.level, engine::LogLevel::Info);
    lines.push_back(entry.message);
  }
  // The line carries the object's name, a, and not the A that Name returns.
  EXPECT_THAT(lines, ElementsAre("[SERVICE] a IsBusy changed from 'False' to 'True'",
                                 "[SERVICE] a IsBusy changed from 'True' to 'True'",
                                 "[SERVICE] a IsBusy changed from 'True' to 'False'"));
}

TEST_F(Queue, ServiceBusyBeforeAnyQueueDoesNotUnbalanceIt) {
  a.SetIsBusy(true);
  a.onInit = [this] { a.SetIsBusy(false); };  // clears a phase the queue never counted
  // Only b is counted. If clearing a were subtracted as well, it would cancel b's phase and the
  // event would come while b is still busy.
  b.onInit = [this] { b.SetIsBusy(true); };
  queue.InitializeServices();
  EXPECT_TRUE(queue.IsBusy());
  EXPECT_THAT(trace, ::testing::Not(::testing::Contains("finished")));
  b.SetIsBusy(false);
  EXPECT_THAT(trace, ::testing::Contains("finished"));
}

TEST_F(Queue, WaitsForUserInputWhenAnyServiceDoes) {
  EXPECT_FALSE(queue.IsWaitingForUserInput());
  b.isWaitingForUserInput = true;
  EXPECT_TRUE(queue.IsWaitingForUserInput());
}

TEST_F(Queue, MissingServiceIsSkippedWithAnError) {
  // Destroyed while still listed: its entry is passed over in both the init and the after steps,
  // and b completes the run.
  engine::Object::Destroy(&a);
  queue.InitializeServices();
  EXPECT_THAT(trace, ElementsAre("init B", "after B", "finished"));
  EXPECT_GE(w.log().Count(engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace Tarnwick::ServiceLoader::testing

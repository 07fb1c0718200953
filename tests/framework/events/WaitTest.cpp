/*
 * Steps a headless world frame by frame to check when waiting routines resume. The routines wait
 * on a SimpleSignal, on a counting WaitForEvent or on a WaitForEngineEvent bound to an engine
 * event. A test starts its routine on host, raises the signal or event from outside, then advances
 * w and looks at IsRunning or at locals the routine has set. Because a waiting routine moves on
 * during a step, the order of raise, step and check is what the tests pin down.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/testing/HeadlessWorld.h"
#include "framework/events/SimpleSignal.h"
#include "framework/events/WaitForEvent.h"

namespace Roadmoor {
namespace {

using Tarnwick::Utility::WaitForEngineEvent;
using Tarnwick::Utility::WaitForEvent;

class Host : public engine::Component {};

class Waits : public ::testing::Test {
 protected:
  // Must stay declared before host, whose initializer creates the component in this world.
  engine::testing::HeadlessWorld w;
  Host& host = w.CreateWith<Host>("host");

  // Frames until the routine ends, at most limit.
  int FramesUntilDone(const engine::RoutineHandle& run, int limit = 2000) {
    // Gives 0 for a routine that has already ended, and limit for one that hangs, so a broken wait
    // fails an expectation instead of looping forever.
    int frames = 0;
    while (run.IsRunning() && frames < limit) {
      w.Step();
      ++frames;
    }
    return frames;
  }
};

TEST_F(Waits, SkippableWaitEndsAtOnceWithoutTimeOrWithAnEarlierSignal) {
  SimpleSignal signal;
  // No step is taken here: StartRoutine itself runs the routine up to its first suspension, so a
  // wait with nothing to wait for is over on return.
  EXPECT_FALSE(host.StartRoutine(signal.WaitForSecondsSkippable(0.0f)).IsRunning());
  signal.SendSignal();
  EXPECT_FALSE(host.StartRoutine(signal.WaitForSecondsSkippable(5.0f)).IsRunning());
  EXPECT_TRUE(signal.wasSignalReceived);  // the wait does not clear it
}

TEST_F(Waits, SkippableWaitRunsOnRealTimeWhilePaused) {
  SimpleSignal signal;
  // With the scale at zero, scaled game time stands still; a wait counted in it would run into the
  // frame limit.
  engine::Time::SetTimeScale(0.0f);
  const auto run = host.StartRoutine(signal.WaitForSecondsSkippable(3.0f));
  const int frames = FramesUntilDone(run);
  const double step = w.world().settings().headlessStep;
  // Frames are whole, so the total can miss 3.0 slightly. With a step of 0.02 s, 150 frames make
  // 3.0 s and one frame more or less still passes.
  EXPECT_NEAR(frames * step, 3.0, 2 * step);
}

TEST_F(Waits, SignalDuringTheWaitEndsItAtTheNextStep) {
  SimpleSignal signal;
  int callbacks = 0;
  signal.onSignalReceived = [&] { ++callbacks; };
  const auto run = host.StartRoutine(signal.WaitForSecondsSkippable(3.0f));
  w.Step(5);
  signal.SendSignal();
  // The callback has run inside SendSignal, before another step; the routine itself needs that
  // step to notice.
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(FramesUntilDone(run), 1);
  signal.ResetSignal();
  EXPECT_FALSE(signal.wasSignalReceived);
}

TEST_F(Waits, EventWaitCountsWhatArrivedSinceTheLastCheck) {
  WaitForEvent wait;
  int resumedWith = -1;
  // The coroutine reaches its captures through this closure, so the closure and the locals it
  // refers to must outlive the run. Starting a temporary lambda would leave it with dangling
  // references.
  auto routine = [&]() -> engine::Routine {
    co_await wait;
    resumedWith = wait.EventCount();
    co_await wait.Yield();
    resumedWith = wait.EventCount();
  };
  const auto run = host.StartRoutine(routine());
  w.Step(3);
  EXPECT_EQ(resumedWith, -1);
  // Two events before one step resume the routine once, with a count of 2.
  wait.EventHandler();
  wait.EventHandler();
  w.Step();
  EXPECT_EQ(resumedWith, 2);
  // The two events are used up by the first wait, so the second stays suspended. The next single
  // event then gives 1, not 3.
  w.Step(2);
  EXPECT_TRUE(run.IsRunning());
  wait.EventHandler();
  w.Step();
  EXPECT_EQ(resumedWith, 1);
  EXPECT_FALSE(run.IsRunning());
}

TEST_F(Waits, EngineEventWaitListensUntilCleared) {
  engine::Event<> faded;
  WaitForEngineEvent wait(&faded);
  bool resumed = false;
  auto routine = [&]() -> engine::Routine {
    co_await wait;
    resumed = true;
  };
  host.StartRoutine(routine());
  w.Step(2);
  EXPECT_FALSE(resumed);
  faded.Invoke();
  w.Step();
  EXPECT_TRUE(resumed);

  wait.Clear();
  EXPECT_EQ(faded.ListenerCount(), 0u);
  faded.Invoke();
  EXPECT_TRUE(wait.keepWaiting());  // nothing counted after Clear

  engine::Event<> other;
  wait.Attach(&faded);
  wait.Attach(&other);  // moves the listener
  EXPECT_EQ(faded.ListenerCount(), 0u);
  EXPECT_EQ(other.ListenerCount(), 1u);
}

TEST_F(Waits, EngineEventOutlivingItsWaitIsSafeToRaise) {
  // The inner braces destroy wait while faded lives on, so Invoke reaches a listener whose owner
  // is gone.
  engine::Event<> faded;
  { WaitForEngineEvent wait(&faded); }
  faded.Invoke();  // the leftover listener does nothing
  EXPECT_EQ(w.log().Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace Roadmoor

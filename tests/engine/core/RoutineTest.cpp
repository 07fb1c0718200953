/*
 * Runs coroutines on a component in a headless world and checks in which frame they resume, what
 * stops them and what happens to their memory. StartRoutine runs a routine up to its first real
 * wait before returning; after that, w.Step() carries it on frame by frame. Routines report
 * through probes, counters and traces passed by reference, which must outlive them. The last test
 * skips the world and uses the block allocator directly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/RoutineArena.h"
#include "engine/core/Time.h"
#include "engine/testing/HeadlessWorld.h"

namespace engine::testing {
namespace {

class Host : public Component {};

struct RoutineProbe {
  // -1 means not resumed yet; a frame count never has that value.
  int resumedAtFrame = -1;
  double resumedAtRealtime = -1;
  bool finished = false;
};

Routine WaitFrames(RoutineProbe& p, int frames) {
  co_await Frames(frames);
  p.resumedAtFrame = Time::frameCount();
  p.finished = true;
}

Routine WaitReal(RoutineProbe& p, double seconds) {
  co_await WaitRealtime(seconds);
  p.resumedAtRealtime = Time::realtimeSinceStartupAsDouble();
  p.finished = true;
}

TEST(Routine, SixteenFrameWaitResumesOnTheSixteenthFollowingFrame) {
  HeadlessWorld w;
  auto& host = w.CreateWith<Host>("h");
  w.Step(3);
  RoutineProbe p;
  host.StartRoutine(WaitFrames(p, 16));
  // Started after frame 3, the wait is due at frame 19. Fifteen steps reach frame 18, one short,
  // which catches a wait that ends early.
  w.Step(15);
  EXPECT_FALSE(p.finished);
  w.Step();
  EXPECT_EQ(p.resumedAtFrame, 3 + 16);
}

TEST(Routine, RealtimeWaitEndsAfterUnscaledSecondsWhileTimeIsFrozen) {
  HeadlessWorld w;
  auto& host = w.CreateWith<Host>("h");
  Time::SetTimeScale(0.0f);
  RoutineProbe real, scaled;
  host.StartRoutine(WaitReal(real, 3.0));
  // State comes in as parameters, not captures: parameters are kept in the coroutine frame, while
  // captures would die with the temporary lambda at the end of this statement, before the first
  // resume.
  host.StartRoutine([](RoutineProbe& p) -> Routine {
    co_await WaitSeconds(0.5);
    p.finished = true;
  }(scaled));
  // A step is 1/72 s of unscaled time, so 3 seconds take 216 steps; 215 must not be enough.
  w.Step(3 * 72 - 1);
  EXPECT_FALSE(real.finished);
  w.Step();
  EXPECT_TRUE(real.finished);
  EXPECT_NEAR(real.resumedAtRealtime, 3.0, 1e-6);
  EXPECT_FALSE(scaled.finished) << "scaled waits never end while timeScale is 0";
}

Routine Inner(std::vector<std::string>& trace) {
  trace.push_back("inner.begin");
  co_await Frames(2);
  trace.push_back("inner.end");
}

Routine Outer(std::vector<std::string>& trace) {
  trace.push_back("outer.begin");
  // Awaiting a routine runs it at once up to its own first wait. The parent then carries on in the
  // very step where the child ends, hence "outer.after 2" with no extra frame.
  co_await Inner(trace);
  trace.push_back("outer.after " + std::to_string(Time::frameCount()));
}

TEST(Routine, NestedRoutineStartsAtOnceAndResumesItsParentWhenItEnds) {
  HeadlessWorld w;
  auto& host = w.CreateWith<Host>("h");
  std::vector<std::string> trace;
  host.StartRoutine(Outer(trace));
  EXPECT_EQ(trace, (std::vector<std::string>{"outer.begin", "inner.begin"}));
  w.Step(2);
  EXPECT_EQ(trace, (std::vector<std::string>{"outer.begin", "inner.begin", "inner.end", "outer.after 2"}));
}

TEST(Routine, AwaitingAHandleOfAFinishedRoutineDoesNotSuspend) {
  HeadlessWorld w;
  auto& host = w.CreateWith<Host>("h");
  bool after = false;
  // Ends inside StartRoutine, so the handle is already finished when it comes back.
  auto done = host.StartRoutine([]() -> Routine { co_return; }());
  EXPECT_FALSE(done.IsRunning());
  host.StartRoutine([](RoutineHandle h, bool& flag) -> Routine {
    co_await h;
    flag = true;
  }(done, after));
  // No Step was made: the await went straight on.
  EXPECT_TRUE(after);
}

TEST(Routine, DeactivatingTheNodeStopsItsRoutinesAndDestroysTheirFrames) {
  HeadlessWorld w;
  auto& host = w.CreateWith<Host>("h");
  // Serves as a detector: the routine's parameter holds a second reference, so a count of 1 proves
  // that its frame was destroyed.
  auto alive = std::make_shared<int>(0);
  int steps = 0;
  auto handle = host.StartRoutine([](std::shared_ptr<int> /*keep*/, int& n) -> Routine {
    for (;;) {
      ++n;
      co_await NextFrame();
    }
  }(alive, steps));
  w.Step(2);
  // One pass at the start and one for each of the two steps.
  EXPECT_EQ(steps, 3);
  host.node().SetActive(false);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(alive.use_count(), 1) << "the routine's frame (and what it holds) is released";
  // Activating the node again does not revive stopped routines, so the count stays at 3.
  host.node().SetActive(true);
  w.Step(2);
  EXPECT_EQ(steps, 3);
}

TEST(Routine, DisablingTheComponentKeepsItsRoutinesRunning) {
  HeadlessWorld w;
  auto& host = w.CreateWith<Host>("h");
  RoutineProbe p;
  host.StartRoutine(WaitFrames(p, 2));
  // Unlike deactivating the node, this leaves the routine alive.
  host.SetEnabled(false);
  w.Step(2);
  EXPECT_TRUE(p.finished);
}

TEST(Routine, StoppingItselfMidStepEndsAfterTheStep) {
  HeadlessWorld w;
  auto& host = w.CreateWith<Host>("h");
  int after = 0;
  host.StartRoutine([](Host& h, int& n) -> Routine {
    // The frame being executed cannot be destroyed under itself, so the stop takes effect at the
    // next wait: the first increment happens, the second does not.
    h.StopAllRoutines();
    ++n;
    co_await NextFrame();
    ++n;
  }(host, after));
  w.Step(2);
  EXPECT_EQ(after, 1);
}

struct CountDown : CustomYieldInstruction {
  int checks = 0;
  // True on the first two checks and false on the third. Counting here also reveals a check made
  // more than once a frame.
  bool keepWaiting() override { return ++checks < 3; }
};

TEST(Routine, WaitObjectsAndPredicatesAreCheckedOncePerFrame) {
  HeadlessWorld w;
  auto& host = w.CreateWith<Host>("h");
  CountDown wait;
  bool waited = false, predicateDone = false;
  int predicateChecks = 0;
  bool flag = false;
  host.StartRoutine([](CountDown& c, bool& done) -> Routine {
    co_await c;
    done = true;
  }(wait, waited));
  host.StartRoutine([](bool& f, int& checks, bool& done) -> Routine {
    // Named first: g++ 12 destroys a lambda made inside a co_await expression twice.
    auto flagSet = WaitUntil([&] {
      ++checks;
      return f;
    });
    co_await flagSet;
    done = true;
  }(flag, predicateChecks, predicateDone));
  w.Step(2);
  // Two checks after two steps: the await itself does not check, the first check comes with the
  // next frame.
  EXPECT_EQ(wait.checks, 2);
  EXPECT_FALSE(waited);
  w.Step();
  EXPECT_TRUE(waited);
  flag = true;
  w.Step();
  EXPECT_TRUE(predicateDone);
  // One for each of the four steps; the last one sees the flag set.
  EXPECT_EQ(predicateChecks, 4);
}

TEST(Routine, ExceptionInAStepIsLoggedAndEndsOnlyThatRoutine) {
  HeadlessWorld w;
  auto& host = w.CreateWith<Host>("h");
  RoutineProbe p;
  auto failing = host.StartRoutine([]() -> Routine {
    co_await NextFrame();
    throw std::runtime_error("boom");
  }());
  // A second routine on the same component, to show that it outlives the failure of the first.
  host.StartRoutine(WaitFrames(p, 2));
  w.Step(2);
  EXPECT_FALSE(failing.IsRunning());
  EXPECT_TRUE(p.finished);
  ASSERT_EQ(w.log().Matching("boom").size(), 1u);
  // The message names the component type and its node, so the failing routine can be found.
  EXPECT_NE(w.log().Matching("boom")[0].message.find("Host on 'h'"), std::string::npos);
}

TEST(Routine, CannotStartOnAnInactiveNode) {
  HeadlessWorld w;
  auto& host = w.CreateWith<Host>("h");
  host.node().SetActive(false);
  RoutineProbe p;
  // The refusal gives a handle that is not running, plus one error in the log.
  EXPECT_FALSE(host.StartRoutine(WaitFrames(p, 1)).IsRunning());
  EXPECT_EQ(w.log().Count(LogLevel::Error), 1);
}

Routine EveryWait(std::vector<std::string>& trace) {
  co_await Frames(3);
  trace.push_back("frames");
  co_await WaitSeconds(100.0);
  co_await WaitRealtime(100.0);
  trace.push_back("time");
  co_await Inner(trace);
  co_await WaitEndOfFrame();
  // Can never become true, so the routine ends only if StepToEnd skips the condition rather than
  // testing it.
  auto never = WaitUntil([] { return false; });
  co_await never;
  trace.push_back("end " + std::to_string(Time::frameCount()));
}

// Every wait, nested ones included, is over at once; the lists that still name the routine
// resume it never again.
TEST(Routine, StepToEndRunsEveryWaitWithinTheCall) {
  HeadlessWorld w;
  auto& host = w.CreateWith<Host>("h");
  // Moves to frame 1, so the "end 1" expected below shows that no frame passed during the call.
  w.Step();
  std::vector<std::string> trace;
  EXPECT_TRUE(StepToEnd(host, EveryWait(trace)));
  const std::vector<std::string> expected{"frames", "time", "inner.begin", "inner.end", "end 1"};
  EXPECT_EQ(trace, expected);
  w.Step(4);
  EXPECT_EQ(trace, expected);
  EXPECT_EQ(w.log().Count(LogLevel::Error), 0);
}

TEST(Routine, StepToEndStopsARoutineThatNeverEnds) {
  HeadlessWorld w;
  auto& host = w.CreateWith<Host>("h");
  std::vector<std::string> trace;
  EXPECT_FALSE(StepToEnd(host, [](std::vector<std::string>& t) -> Routine {
    // Each pass adds to the trace, so an unchanged size after further steps proves that the
    // routine was really stopped.
    for (;;) co_await Inner(t);
  }(trace)));
  EXPECT_EQ(w.log().Matching("did not end within the call").size(), 1u);
  const std::size_t stopped = trace.size();
  w.Step(3);
  EXPECT_EQ(trace.size(), stopped);
}

// Frames and states share the arena: live blocks never overlap, a freed block is the next
// one handed out of its size (so steady starting and ending reuses memory), and frames too
// large for it still work. Blocks of a cache line or more start on a line.
TEST(RoutineArena, LiveBlocksAreDistinctAndFreedOnesAreReusedBySize) {
  std::vector<std::pair<unsigned char*, std::size_t>> live;
  // Mixes repeated sizes, 16 against 17 at a rounding edge, and 5000 as a size too large for the
  // arena.
  for (std::size_t size : {1u, 16u, 17u, 200u, 4096u, 5000u, 200u, 17u}) {
    auto* block = static_cast<unsigned char*>(detail::AllocateRoutineBlock(size));
    if (size >= 64 && size <= 4096) EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 64, 0u) << size;
    // Each block is filled with its own index, and all are read back only after the last
    // allocation, so an overlap shows up as a foreign value.
    std::memset(block, static_cast<int>(live.size()), size);
    live.emplace_back(block, size);
  }
  for (std::size_t i = 0; i < live.size(); ++i)
    for (std::size_t j = 0; j < live[i].second; ++j)
      ASSERT_EQ(live[i].first[j], i) << "block " << i << " overwritten";

  detail::FreeRoutineBlock(live[3].first, 200);
  // This takes the block back, so live[3] is in use again and the final loop may free it.
  EXPECT_EQ(detail::AllocateRoutineBlock(200), live[3].first);
  detail::FreeRoutineBlock(live[2].first, 17);
  void* other = detail::AllocateRoutineBlock(200);
  EXPECT_NE(other, live[2].first);                             // another size's block stays free
  EXPECT_EQ(detail::AllocateRoutineBlock(20), live[2].first);  // same size class (rounded)
  detail::FreeRoutineBlock(other, 200);
  // live[2] was last handed out for 20 bytes but is freed as 17. That works because both round to
  // the same size class, which is what selects the free list.
  for (const auto& [block, size] : live) detail::FreeRoutineBlock(block, size);
}

}  // namespace
}  // namespace engine::testing

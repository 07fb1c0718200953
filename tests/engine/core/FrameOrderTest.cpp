#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Recorder.h"
#include "engine/core/Time.h"
#include "engine/testing/HeadlessWorld.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

class Stepper : public Component {
 public:
  explicit Stepper(Trace& trace) : trace_(trace) {}
  Routine Frames() {
    for (;;) {
      co_await NextFrame();
      trace_.push_back("routine.NextFrame");
    }
  }
  Routine EndOfFrame() {
    for (;;) {
      co_await WaitEndOfFrame();
      trace_.push_back("routine.EndOfFrame");
    }
  }
 private:
  Trace& trace_;
};

TEST(FrameOrder, UpdateThenFrameRoutinesThenLateUpdateThenEndOfFrame) {
  Trace trace;  // outlives the world, whose teardown still records
  HeadlessWorld w;
  w.CreateWith<Recorder>("a", trace, "a");
  auto& stepper = w.CreateWith<Stepper>("s", trace);
  stepper.StartRoutine(stepper.EndOfFrame());
  stepper.StartRoutine(stepper.Frames());
  trace.clear();
  w.Step(2);
  EXPECT_THAT(trace, ElementsAre("a.Start", "a.Update", "routine.NextFrame", "a.LateUpdate", "routine.EndOfFrame",
                                 "a.Update", "routine.NextFrame", "a.LateUpdate", "routine.EndOfFrame"));
}

TEST(FrameOrder, DelayedCallsRunOnceAfterUpdateWhileTheirOwnerLives) {
  Trace trace;  // outlives the world, whose teardown still records
  HeadlessWorld w;
  auto& a = w.CreateWith<Recorder>("a", trace, "a");
  auto& gone = w.CreateWith<Recorder>("gone", trace, "gone");
  w.Step();
  // Asked for during the pass itself: waits for the next frame's pass.
  w.world().CallDelayed(&a, Delegate<void()>([&] {
    trace.push_back("delayed.first");
    w.world().CallDelayed(&a, Delegate<void()>([&] { trace.push_back("delayed.again"); }));
  }));
  w.world().CallDelayed(&gone, Delegate<void()>([&] { trace.push_back("delayed.gone"); }));
  w.world().CallDelayed(&a, Delegate<void()>([]() -> void { throw std::runtime_error("boom"); }));
  Object::Destroy(&gone.node());
  trace.clear();
  w.Step(3);
  EXPECT_THAT(trace, ElementsAre("a.Update", "delayed.first", "a.LateUpdate",
                                 "a.Update", "delayed.again", "a.LateUpdate", "a.Update", "a.LateUpdate"));
  EXPECT_EQ(w.log().Count(LogLevel::Error), 1);
}

TEST(FrameOrder, AwakeAndEnableAtCreationStartOnceBeforeFirstUpdate) {
  Trace trace;  // outlives the world, whose teardown still records
  HeadlessWorld w;
  w.CreateWith<Recorder>("a", trace, "a");
  EXPECT_THAT(trace, ElementsAre("a.Awake", "a.OnEnable"));
  trace.clear();
  w.Step(2);
  EXPECT_THAT(trace, ElementsAre("a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate"));
}

TEST(FrameOrder, ComponentCreatedDuringUpdateStartsNextFrame) {
  Trace trace;  // outlives the world, whose teardown still records
  HeadlessWorld w;
  auto& a = w.CreateWith<Recorder>("a", trace, "a");
  w.Step();
  a.onUpdate = [&] {
    w.CreateWith<Recorder>("b", trace, "b");
    a.onUpdate = nullptr;
  };
  trace.clear();
  w.Step(2);
  EXPECT_THAT(trace, ElementsAre("a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate",  //
                                 "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"));
}

TEST(FrameOrder, DisabledComponentAndInactiveNodeGetNoUpdate) {
  Trace trace;  // outlives the world, whose teardown still records
  HeadlessWorld w;
  auto& disabled = w.CreateWith<Recorder>("d", trace, "d");
  auto& parent = w.CreateNode("parent");
  auto& child = w.CreateNode("child", &parent);
  child.AddComponent<Recorder>(trace, "c");
  w.Step();
  disabled.SetEnabled(false);
  parent.SetActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
  trace.clear();
  w.Step(3);
  EXPECT_TRUE(trace.empty());
  parent.SetActive(true);
  disabled.SetEnabled(true);
  EXPECT_THAT(trace, ElementsAre("c.OnEnable", "d.OnEnable"));
}

class Quiet : public Component {};  // no per-frame hooks: the passes learn to skip it

// The passes skip runs of components that take no hook, eight at a time: recorders at both
// ends of a run, a run with none, a short tail, changes made by an earlier Update (one
// disabled further on in its run, one enabled in a run that had none) seen by the same pass,
// and the list closing up over a released component.
TEST(FrameOrder, PassesOverManyComponentsCallEveryOneThatTakesTheHookInOrder) {
  Trace trace;  // outlives the world, whose teardown still records
  HeadlessWorld w;
  std::vector<Recorder*> recorders(27, nullptr);
  for (int i = 0; i < 27; ++i) {
    if (i == 0 || i == 7 || i == 12 || i == 16 || i == 23 || i == 26)
      recorders[i] = &w.CreateWith<Recorder>("r", trace, "r" + std::to_string(i));
    else
      w.CreateWith<Quiet>("q");
  }
  w.Step();
  recorders[12]->SetEnabled(false);
  recorders[0]->onUpdate = [&] {
    recorders[7]->SetEnabled(false);
    recorders[12]->SetEnabled(true);
    recorders[0]->onUpdate = nullptr;
  };
  trace.clear();
  w.Step();
  EXPECT_THAT(trace, ElementsAre("r0.Update", "r7.OnDisable", "r12.OnEnable", "r12.Update", "r16.Update", "r23.Update",
                                 "r26.Update", "r0.LateUpdate", "r12.LateUpdate", "r16.LateUpdate", "r23.LateUpdate",
                                 "r26.LateUpdate"));

  // Once a destroyed one is released, every later component moves up with its hooks.
  Object::Destroy(&recorders[0]->node());
  w.Step();
  trace.clear();
  w.Step();
  EXPECT_THAT(trace, ElementsAre("r12.Update", "r16.Update", "r23.Update", "r26.Update", "r12.LateUpdate",
                                 "r16.LateUpdate", "r23.LateUpdate", "r26.LateUpdate"));
}

TEST(FrameOrder, ComponentOnInactiveNodeAwakensAndStartsWhenActivated) {
  Trace trace;  // outlives the world, whose teardown still records
  HeadlessWorld w;
  auto& node = w.CreateNode("n");
  node.SetActive(false);
  node.AddComponent<Recorder>(trace, "a");
  w.Step(2);
  EXPECT_TRUE(trace.empty());
  node.SetActive(true);
  w.Step();
  EXPECT_THAT(trace, ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"));
}

TEST(FrameOrder, TimeAdvancesByFixedStepAndScale) {
  HeadlessWorld w;
  w.Step();
  EXPECT_EQ(Time::frameCount(), 1);
  EXPECT_NEAR(Time::deltaTime(), 1.0f / 72.0f, 1e-6);
  Time::SetTimeScale(0.0f);
  w.Step(72);
  EXPECT_EQ(Time::deltaTime(), 0.0f);
  EXPECT_NEAR(Time::time(), 1.0f / 72.0f, 1e-6);
  EXPECT_NEAR(Time::unscaledTime(), 73.0f / 72.0f, 1e-5);
  EXPECT_NEAR(Time::realtimeSinceStartup(), 73.0f / 72.0f, 1e-5);
  EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0f / 72.0f, 1e-6);
}

class FixedCounter : public Component {
 public:
  int fixed = 0;
  float seenDelta = 0;
 protected:
  void FixedUpdate() override {
    ++fixed;
    seenDelta = Time::deltaTime();
  }
};

TEST(FrameOrder, FixedStepsCatchUpWithScaledTime) {
  HeadlessWorld w;
  auto& c = w.CreateWith<FixedCounter>("f");
  w.Step(72 * 2);  // two seconds at 0.02 s per fixed step
  EXPECT_NEAR(c.fixed, 100, 1);
  EXPECT_FLOAT_EQ(c.seenDelta, 0.02f);
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

class KeyWatcher : public Component {
 public:
  std::vector<int> downFrames;
 protected:
  void Update() override {
    if (Input::anyKeyDown()) downFrames.push_back(Time::frameCount());
  }
};

TEST(FrameOrder, InjectedKeyIsDownForExactlyTheNextFrame) {
  HeadlessWorld w;
  auto& watcher = w.CreateWith<KeyWatcher>("k");
  w.Step(2);
  w.PressKey();
  w.Step(3);
  EXPECT_EQ(watcher.downFrames, (std::vector<int>{3}));
}

}  // namespace
}  // namespace engine::testing

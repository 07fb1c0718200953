#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/testing/HeadlessWorld.h"
#include "framework/updates/Hubs.h"

namespace Roadmoor {
namespace {

using ::testing::ElementsAre;
using Trace = std::vector<std::string>;

// A subscriber that records its calls and may run a step of the test from inside the pass.
struct Subscriber {
  Subscriber(Trace& trace, std::string tag) : trace(trace), tag(std::move(tag)) {}
  void Tick() {
    trace.push_back(tag);
    if (during) std::exchange(during, nullptr)();
  }
  UpdateAction Action() { return UpdateAction(this, &Subscriber::Tick); }

  Trace& trace;
  std::string tag;
  std::function<void()> during;  // runs once, inside the next call
};

class HubPass : public ::testing::Test {
 protected:
  engine::testing::HeadlessWorld w{{.headlessStep = 0.02}};  // the fixed step: one fixed step a frame
  UpdateManager& hub = w.CreateWith<UpdateManager>("hub");
  Trace trace;
  Subscriber a{trace, "A"}, b{trace, "B"}, c{trace, "C"};

  Trace Pass() {
    trace.clear();
    w.Step();
    return trace;
  }
};

TEST_F(HubPass, SubscriberAddedDuringAPassIsFirstCalledInTheNext) {
  hub.onUpdate += a.Action();
  hub.onUpdate += b.Action();
  a.during = [&] { hub.onUpdate += c.Action(); };
  EXPECT_THAT(Pass(), ElementsAre("A", "B"));
  EXPECT_THAT(Pass(), ElementsAre("A", "B", "C"));
}

TEST_F(HubPass, SubscriberRemovedDuringAPassStillRunsInIt) {
  hub.onUpdate += a.Action();
  hub.onUpdate += b.Action();
  a.during = [&] { hub.onUpdate -= b.Action(); };
  EXPECT_THAT(Pass(), ElementsAre("A", "B"));
  EXPECT_THAT(Pass(), ElementsAre("A"));
}

TEST_F(HubPass, DuplicatesRunTwiceAndRemovalTakesTheLastSubscription) {
  hub.StartUpdating(a.Action());
  hub.StartUpdating(b.Action());
  hub.StartUpdating(a.Action());
  EXPECT_THAT(Pass(), ElementsAre("A", "B", "A"));
  hub.StopUpdating(a.Action());
  EXPECT_THAT(Pass(), ElementsAre("A", "B"));
  hub.StopUpdating(c.Action());  // not subscribed: nothing happens
  EXPECT_THAT(Pass(), ElementsAre("A", "B"));
}

// A crowded hub (long enough for its list to index subscriptions) keeps the same rules:
// leaving and joining again moves a subscriber to the end, removal takes the last
// subscription, one removed during a pass still runs in it.
TEST_F(HubPass, CrowdedHubKeepsOrderAndTheSnapshotRule) {
  std::vector<std::unique_ptr<Subscriber>> crowd;
  Trace expected;
  for (int i = 0; i < 60; ++i) {
    crowd.push_back(std::make_unique<Subscriber>(trace, "s" + std::to_string(i)));
    hub.StartUpdating(crowd.back()->Action());
    expected.push_back(crowd.back()->tag);
  }
  hub.StartUpdating(crowd[5]->Action());  // a second subscription, at the end
  hub.StopUpdating(crowd[5]->Action());   // takes that one
  hub.StopUpdating(crowd[7]->Action());
  hub.StartUpdating(crowd[7]->Action());  // rejoins at the end
  crowd[10]->during = [&] { hub.StopUpdating(crowd[50]->Action()); };
  std::erase(expected, "s7");
  expected.push_back("s7");
  EXPECT_EQ(Pass(), expected);
  std::erase(expected, "s50");
  EXPECT_EQ(Pass(), expected);
}

TEST_F(HubPass, ListsRunAtTheirFrameStepsAndAllStopWhilePaused) {
  w.Step();  // the hub is started: its first fixed step ran before
  Subscriber fixed{trace, "fixed"}, late{trace, "late"};
  hub.onPhysicsUpdate += fixed.Action();
  hub.onAfterUpdate += late.Action();
  hub.onUpdate += a.Action();
  EXPECT_THAT(Pass(), ElementsAre("fixed", "A", "late"));

  hub.OnPause();
  hub.onUpdate += b.Action();  // subscriptions made while paused stay
  EXPECT_THAT(Pass(), ElementsAre());
  hub.OnResume();
  EXPECT_THAT(Pass(), ElementsAre("fixed", "A", "B", "late"));
}

TEST_F(HubPass, ThrowingSubscriberEndsOnlyThatPass) {
  bool fail = true;
  hub.onUpdate += a.Action();
  hub.onUpdate += UpdateAction([&] {
    if (std::exchange(fail, false)) throw std::runtime_error("boom");
  });
  hub.onUpdate += b.Action();
  EXPECT_THAT(Pass(), ElementsAre("A"));
  EXPECT_TRUE(w.log().Contains("boom"));
  EXPECT_THAT(Pass(), ElementsAre("A", "B"));
}

TEST(Singleton, InstanceFollowsTheLatestLiveComponent) {
  engine::testing::HeadlessWorld w;
  auto& older = w.CreateWith<UpdateManager>("older");
  EXPECT_EQ(UpdateManager::Instance(), &older);
  auto& newer = w.CreateWith<UpdateManager>("newer");
  EXPECT_EQ(UpdateManager::Instance(), &newer);

  // Destroying the older one leaves the newer registered.
  engine::Object::Destroy(&older);
  EXPECT_EQ(UpdateManager::Instance(), &newer);

  engine::Object::Destroy(&newer);
  EXPECT_FALSE(UpdateManager::IsInstantiated());
  EXPECT_EQ(w.log().Count(engine::LogLevel::Error), 0);  // IsInstantiated never logs
  EXPECT_EQ(UpdateManager::Instance(), nullptr);
  const auto errors = w.log().Matching("Singleton: instance not set. type Roadmoor.UpdateManager");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].level, engine::LogLevel::Error);
}

TEST(Singleton, EachKindKeepsItsOwnInstance) {
  engine::testing::HeadlessWorld w;
  auto& general = w.CreateWith<UpdateManager>("general");
  EXPECT_FALSE(NarrativeSystemUpdater::IsInstantiated());
  auto& narrative = w.CreateWith<NarrativeSystemUpdater>("narrative");
  EXPECT_EQ(UpdateManager::Instance(), &general);
  EXPECT_EQ(NarrativeSystemUpdater::Instance(), &narrative);
}

}  // namespace
}  // namespace Roadmoor

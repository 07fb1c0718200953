/*
 * Steps a headless world frame by frame and checks that the updater calls a single registered
 * object per pass, going round the list. Each pass comes from the narrative hub, to which the
 * updater subscribes when it is enabled, so pausing the hub or creating it too late stops the
 * calls. The objects write their tags to a shared trace, which shows who was called and in what
 * order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/HeadlessWorld.h"
#include "framework/updates/IteratingUpdater.h"

namespace Roadmoor {
namespace {

using ::testing::ElementsAre;
using Trace = std::vector<std::string>;

class Iterated : public engine::Component, public IIterationUpdater {
 public:
  Iterated(Trace& trace, std::string tag) : trace(trace), tag(std::move(tag)) {}
  void Deregister(IIterationUpdater*) override {}
  void Register(IIterationUpdater*) override {}
  void OnUpdate() override { trace.push_back(tag); }

 private:
  Trace& trace;
  std::string tag;
};

class Iterating : public ::testing::Test {
 protected:
  // Declared first because the objects in the world keep a reference to it, and members are
  // destroyed in reverse order.
  Trace trace;
  engine::testing::HeadlessWorld w;
  // Must be created before the updater, which looks for the hub when it is enabled.
  NarrativeSystemUpdater& hub = w.CreateWith<NarrativeSystemUpdater>("narrative");
  IteratingUpdater& iterating = w.CreateWith<IteratingUpdater>("iterating");
  Iterated& p = w.CreateWith<Iterated>("p", trace, "P");
  Iterated& q = w.CreateWith<Iterated>("q", trace, "Q");
  Iterated& r = w.CreateWith<Iterated>("r", trace, "R");

  void RegisterAll() {
    for (Iterated* each : {&p, &q, &r}) iterating.Register(each);
  }
};

TEST_F(Iterating, CallsOneObjectPerPassInRegistrationOrder) {
  RegisterAll();
  // A second entry for Q would make the fourth call Q instead of P.
  iterating.Register(&q);  // no duplicates
  w.Step(4);
  EXPECT_THAT(trace, ElementsAre("P", "Q", "R", "P"));
}

TEST_F(Iterating, RemovalAtTheCurrentIndexWrapsToTheFirst) {
  RegisterAll();
  w.Step(2);  // P, Q: R is next
  // The next index is 2 and only two objects remain, so it starts again at 0 with P.
  iterating.Deregister(&r);
  w.Step(2);
  EXPECT_THAT(trace, ElementsAre("P", "Q", "P", "Q"));
}

TEST_F(Iterating, DestroyedObjectCountsAsDeregistered) {
  RegisterAll();
  engine::Object::Destroy(&q);
  w.Step(3);
  EXPECT_THAT(trace, ElementsAre("P", "R", "P"));
}

TEST_F(Iterating, PausedNarrativeHubStopsIt) {
  RegisterAll();
  hub.OnPause();
  w.Step(2);
  EXPECT_THAT(trace, ElementsAre());
  hub.OnResume();
  w.Step();
  EXPECT_THAT(trace, ElementsAre("P"));
}

TEST_F(Iterating, DisablingEmptiesTheListAndUnsubscribes) {
  RegisterAll();
  iterating.SetEnabled(false);
  EXPECT_EQ(iterating.RegisteredCount(), 0u);
  EXPECT_EQ(hub.onUpdate.size(), 0u);
  iterating.SetEnabled(true);
  EXPECT_EQ(hub.onUpdate.size(), 1u);
  // Enabling subscribes again but does not bring back the objects, which would have to register
  // anew.
  w.Step(2);
  EXPECT_THAT(trace, ElementsAre());
}

TEST(IteratingWithoutHub, StaysIdle) {
  Trace trace;
  engine::testing::HeadlessWorld w;
  auto& iterating = w.CreateWith<IteratingUpdater>("iterating");
  auto& p = w.CreateWith<Iterated>("p", trace, "P");
  iterating.Register(&p);
  w.CreateWith<NarrativeSystemUpdater>("late hub");  // too late: it looked when enabled
  w.Step(2);
  EXPECT_THAT(trace, ElementsAre());
}

}  // namespace
}  // namespace Roadmoor

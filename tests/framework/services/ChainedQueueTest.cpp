/*
 * Drives a queue that starts its services one at a time, each after the one before it has
 * finished, in a headless world stepped frame by frame. The services and two listeners write to
 * one shared trace, whose order the tests compare. A separate test checks that a node can outlive
 * the scene it was created in.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ServiceFixtures.h"
#include "engine/core/World.h"
#include "framework/services/DontDestroyOnLeaveLvl.h"
#include "framework/services/NeedInitServiceQueue.h"

namespace Tarnwick::ServiceLoader::testing {
namespace {

using ::testing::ElementsAre;

class Chained : public ::testing::Test {
 protected:
  Trace trace;
  engine::testing::HeadlessWorld w;
  NeedInitServiceQueue& queue = w.CreateWith<NeedInitServiceQueue>("chain");

  void SetUp() override {
    queue.services = {&w.CreateWith<ServiceA>("a", trace, "A"), &w.CreateWith<ServiceB>("b", trace, "B"),
                      &w.CreateWith<ServiceC>("c", trace, "C")};
    queue.singleServiceInitFinished += InitEvent::Listener([this](INeedInitService* s, bool ok) {
      trace.push_back("single " + s->Name() + (ok ? " ok" : " failed"));
    });
    // The event that ends a full run carries a null service, so s must be tested before its name
    // is read.
    queue.AddInitFinishedListener(InitEvent::Listener([this](INeedInitService* s, bool ok) {
      trace.push_back(std::string("finished ") + (s ? s->Name() : "none") + (ok ? " ok" : " failed"));
    }));
  }
};

TEST_F(Chained, StartsEachServiceAfterThePreviousFinished) {
  queue.InitAll();
  EXPECT_THAT(trace, ElementsAre());  // the default routine starts at the end of the frame
  w.Step(12);
  EXPECT_THAT(trace, ElementsAre("init A", "single A ok", "init B", "single B ok", "init C", "single C ok",
                                 "finished none ok", "after A", "after B", "after C"));
  // The index ends one past the last of the three services.
  EXPECT_EQ(queue.currentServiceIndex, 3);
}

TEST_F(Chained, SingleStartsOneServiceByNameOrIndex) {
  queue.Init(std::string("B"));
  // An unknown name and an index past the third service are ignored: neither adds to the trace nor
  // stops B.
  queue.Init(std::string("missing"));
  queue.Init(7);
  w.Step(4);
  EXPECT_THAT(trace, ElementsAre("init B", "single B ok"));
  queue.Init(2);
  w.Step(4);
  EXPECT_THAT(trace, ElementsAre("init B", "single B ok", "init C", "single C ok"));
}

TEST(KeepAcrossLoads, NodeSurvivesItsSceneBeingRemoved) {
  engine::testing::HeadlessWorld w;
  auto& level = w.world().CreateScene("level");
  auto& node = engine::Node::CreateIn(level, "services");
  node.AddComponent<DontDestroyOnLeaveLvl>();
  // The move is done as soon as the component is added, with no frame in between, so the scene can
  // be removed straight away.
  EXPECT_EQ(node.scene(), &w.world().persistentScene());
  w.world().RemoveScene(level);
  w.Step();
  EXPECT_TRUE(node.IsAlive());
}

}  // namespace
}  // namespace Tarnwick::ServiceLoader::testing

// The empty button component keeps its per-frame handler on the update hub exactly while it
// lives, and does without a hub.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/testing/HeadlessWorld.h"
#include "framework/updates/Hubs.h"
#include "input/ActivateDeactivateOnButtonPress.h"

namespace Roadmoor::testing {
namespace {

TEST(ActivateDeactivateOnButtonPress, HoldsItsHandlerWhileItLivesAndOnlyWithAHub) {
  engine::testing::HeadlessWorld w;
  auto& loose = w.CreateWith<ActivateDeactivateOnButtonPress>("BeforeTheHub");
  auto& hub = w.CreateWith<UpdateManager>("UpdateManager");
  auto& component = w.CreateWith<ActivateDeactivateOnButtonPress>("Button");
  EXPECT_EQ(hub.onUpdate.size(), 1u);
  engine::Object::Destroy(&loose);
  engine::Object::Destroy(&component);
  EXPECT_TRUE(hub.onUpdate.empty());
  w.Step(2);
  EXPECT_EQ(w.log().Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace Roadmoor::testing

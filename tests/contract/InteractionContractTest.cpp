// What the presentation, interface, puzzle and node-library code relies on of the
// scene-object registry and the interactables, one case per line that their own tests
// leave unshown.
#include <gtest/gtest.h>

#include <functional>

#include "interaction/RegisteredInteractable.h"
#include "interaction/RegisteredTransform.h"
#include "interaction/RegisteredTweenable.h"
#include "interaction/SceneObjectRegistry.h"
#include "tests/interaction/RideRoot.h"

namespace Roadmoor::testing {
namespace {

struct Line {
  const char* line;
  std::function<void(engine::testing::HeadlessWorld&)> check;
};

const Line LINES[] = {
    {"RegisteredTransform: found by name; self is its transform",
     [](engine::testing::HeadlessWorld& world) {
       auto& anchor = Spawn<RegisteredTransform>(world, "SeatAnchor");
       EXPECT_EQ(SceneObjectRegistry::FindAsset<RegisteredTransform>("SeatAnchor").Get(), &anchor);
       EXPECT_EQ(&anchor.self(), &anchor.node());
     }},
    {"RegisteredTweenable: a marker found by name", [](engine::testing::HeadlessWorld& world) {
       auto& marker = Spawn<RegisteredTweenable>(world, "Sign");
       EXPECT_EQ(SceneObjectRegistry::FindAsset<RegisteredTweenable>("Sign").Get(), &marker);
       EXPECT_FALSE(SceneObjectRegistry::FindAsset<RegisteredTweenable>("sign"));
     }},
    {"RegisteredInteractable.HasInteraction: by exact name", [](engine::testing::HeadlessWorld& world) {
       auto& window = Spawn<RegisteredInteractable>(
           world, "Window", [](RegisteredInteractable& i) { i._interactions = {{"Open"}, {"Close"}}; });
       EXPECT_TRUE(window.HasInteraction("Close"));
       EXPECT_FALSE(window.HasInteraction("close"));
       EXPECT_FALSE(window.HasInteraction(""));
     }},
};

TEST(InteractionContract, EachLineHolds) {
  for (const Line& line : LINES) {
    SCOPED_TRACE(line.line);
    engine::testing::HeadlessWorld world;
    RideRoot ride(world);
    line.check(world);
  }
}

}  // namespace
}  // namespace Roadmoor::testing

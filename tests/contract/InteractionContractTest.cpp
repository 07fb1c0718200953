// What the scene-object registry and the interactables give the presentation, user
// interface, puzzles and node library: one row per promise that their own tests leave unshown.
#include <gtest/gtest.h>

#include <string>

#include "interaction/RegisteredInteractable.h"
#include "interaction/RegisteredTransform.h"
#include "interaction/RegisteredTweenable.h"
#include "interaction/SceneObjectRegistry.h"
#include "tests/interaction/RideRoot.h"

namespace Roadmoor::testing {
namespace {

// RegisteredTransform: found by name; self is its transform.
void TransformFoundBySelf(engine::testing::HeadlessWorld& world) {
  auto& anchor = Spawn<RegisteredTransform>(world, "SeatAnchor");
  EXPECT_EQ(SceneObjectRegistry::FindAsset<RegisteredTransform>("SeatAnchor").Get(), &anchor);
  EXPECT_EQ(&anchor.self(), &anchor.node());
}

// RegisteredTweenable: a marker found by its exact name.
void TweenableMarker(engine::testing::HeadlessWorld& world) {
  auto& marker = Spawn<RegisteredTweenable>(world, "Sign");
  EXPECT_EQ(SceneObjectRegistry::FindAsset<RegisteredTweenable>("Sign").Get(), &marker);
  EXPECT_FALSE(SceneObjectRegistry::FindAsset<RegisteredTweenable>("sign"));
}

// RegisteredInteractable.HasInteraction: by exact name.
void InteractionByExactName(engine::testing::HeadlessWorld& world) {
  auto& window = Spawn<RegisteredInteractable>(world, "Window", [](RegisteredInteractable& i) {
    i._interactions = {{"Open"}, {"Close"}};
  });
  EXPECT_TRUE(window.HasInteraction("Close"));
  EXPECT_FALSE(window.HasInteraction("close"));
  EXPECT_FALSE(window.HasInteraction(""));
}

struct Line {
  const char* name;
  void (*check)(engine::testing::HeadlessWorld&);
};

const Line LINES[] = {
    {"RegisteredTransform_FoundAndSelf", TransformFoundBySelf},
    {"RegisteredTweenable_Marker", TweenableMarker},
    {"RegisteredInteractable_HasInteractionByExactName", InteractionByExactName},
};

class InteractionContract : public ::testing::TestWithParam<Line> {};

TEST_P(InteractionContract, Holds) {
  engine::testing::HeadlessWorld world;
  RideRoot ride(world);
  GetParam().check(world);
}

INSTANTIATE_TEST_SUITE_P(Lines, InteractionContract, ::testing::ValuesIn(LINES),
                         [](const ::testing::TestParamInfo<Line>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace Roadmoor::testing

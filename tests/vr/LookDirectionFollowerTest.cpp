#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/testing/HeadlessWorld.h"
#include "interaction/RegisteredInteractable.h"
#include "tests/interaction/RideRoot.h"
#include "vr/VR_LookDirectionFollower.h"

namespace Roadmoor {
namespace {

class LookDirectionFollowerTest : public ::testing::Test {
 protected:
  engine::testing::HeadlessWorld world{{.headlessStep = 0.5}};
  testing::RideRoot root{world};
  VR_LookDirectionFollower& follower = world.CreateWith<VR_LookDirectionFollower>("Follower");
  RegisteredInteractable& mirror = world.CreateWith<RegisteredInteractable>("Mirror");
  int looks = 0;
};

TEST_F(LookDirectionFollowerTest, ShowsTheArrowOnlyWhereRequiredAndForAsLongAsTheInteractionAsks) {
  EXPECT_EQ(VR_LookDirectionFollower::staticInstance.Get(), &follower);
  struct Case {
    const char* object;
    const char* interaction;
    bool lookAtEvent;
    std::vector<bool> shownAt;  // at 0 s, 4.5 s, 5.5 s, 59.5 s, 60.5 s
  };
  const Case cases[] = {
      {"Window", "Open", false, {false, false, false, false, false}},
      {"RearViewMirror", "Look", true, {true, true, true, true, true}},
      {"ScarecrowPhoto", "Look", false, {true, true, false, false, false}},
      {"Window", "Hint", false, {false, false, false, false, true}},
      {"Window", "Guess", false, {false, false, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.object) + "." + c.interaction);
    follower.DeactivateIndicator();
    follower.ActivateIndicator(mirror, engine::Delegate<void()>([this] { ++looks; }), c.object,
                               c.interaction);
    EXPECT_EQ(follower.isLookAtEvent, c.lookAtEvent);
    std::vector<bool> shown{follower.Target() == &mirror.node()};
    for (double wait : {4.5, 1.0, 54.0, 1.0}) {
      world.StepSeconds(wait);
      shown.push_back(follower.Target() == &mirror.node());
    }
    EXPECT_EQ(shown, c.shownAt);
    EXPECT_EQ(follower.isActive, shown.back());
  }
  follower.onPlayerLookAt.Invoke();
  EXPECT_EQ(looks, 1);  // the callback of the last activation only
}

TEST_F(LookDirectionFollowerTest, AStateChangeOrAGuessClickHidesTheArrowAndASecondHintRestartsTheWait) {
  follower.ActivateIndicator(mirror, {}, "RearViewMirror", "Look");
  mirror.onStateChanged.Invoke();
  EXPECT_FALSE(follower.isActive);
  EXPECT_FALSE(follower.isLookAtEvent);

  follower.ActivateIndicator(mirror, {}, "Window", "Hint");
  world.StepSeconds(40);
  follower.ActivateIndicator(mirror, {}, "Window", "Hint");
  world.StepSeconds(40);
  EXPECT_FALSE(follower.isActive);
  world.StepSeconds(21);
  EXPECT_TRUE(follower.isActive);

  follower.ActivateIndicator(&mirror.node(), true);
  follower.ActivateIndicator(mirror, {}, "Window", "Guess");
  mirror.onClicked.Invoke();
  EXPECT_FALSE(follower.isActive);
  EXPECT_EQ(follower.Target(), nullptr);

  follower.ActivateIndicator(&mirror.node());
  follower.DeactivateIndicator(2);
  world.StepSeconds(1.5);
  EXPECT_TRUE(follower.isActive);
  world.StepSeconds(1);
  EXPECT_FALSE(follower.isActive);

  engine::Object::Destroy(&follower.node());
  world.Step();
  EXPECT_EQ(VR_LookDirectionFollower::staticInstance.Get(), nullptr);
}

}  // namespace
}  // namespace Roadmoor

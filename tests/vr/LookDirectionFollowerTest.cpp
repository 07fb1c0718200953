/*
 * Drives the look follower and the pieces around it in a headless world, placing a mirror at
 * chosen viewport positions and stepping simulated time. An activation goes from an object and
 * interaction name, or from a bare node, to the follower, which hands the target to its arrow;
 * each frame then decides whether the target is being looked at. The follower tests share the VR
 * flag and the rig in use as globals, so the fixture sets both and its destructor clears them. The
 * last two tests cover the deactivator and the arrow alone and build their own worlds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <cmath>

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/Image.h"
#include "flow/GameManager.h"
#include "interaction/RegisteredInteractable.h"
#include "tests/interaction/RideRoot.h"
#include "vr/OXR.h"
#include "vr/LookAtDeactivator.h"
#include "vr/OXR_Rig.h"
#include "vr/VR_ItemPositionReseter.h"
#include "vr/VR_LookAtIndicatorActivator.h"
#include "vr/VR_LookAtEventIndicator.h"
#include "vr/VR_LookDirectionFollower.h"

namespace Roadmoor {
namespace {

// The rig's camera at the origin looking along z; the follower with its arrow below it; the
// mirror 10 m straight ahead, in the middle of the view.
class LookDirectionFollowerTest : public ::testing::Test {
 protected:
  // The member initialisers have already made the rig, the follower and the mirror when this body
  // runs. The closing step comes after the camera and the arrow are in place, because the follower
  // picks up both when it starts.
  LookDirectionFollowerTest() {
    VR::OXR::enabled = true;
    rig.staticCamera = &world.CreateNode("Head").AddComponent<engine::Camera>();
    VR::OXR_Rig::staticRig = &rig;
    arrow = &world.CreateNode("Arrow", &follower.node()).AddComponent<VR_LookAtEventIndicator>();
    arrow->imageComponent = &arrow->node().AddComponent<engine::Image>();
    mirror.node().SetPosition(AtViewport(0.5f, 0.5f));
    world.Step();
  }
  ~LookDirectionFollowerTest() override {
    VR::OXR::enabled = false;
    VR::OXR_Rig::staticRig = nullptr;
  }

  // The point 10 m ahead of the camera that it sees at this viewport position.
  engine::Vector3 AtViewport(float x, float y) const {
    // Viewport coordinates run from 0 to 1 with 0.5 in the middle, so (0.5, 0.5) gives (0, 0, 10).
    // With a field of view of 60 degrees halfHeight would be 5.77, and x = 0.9 would land at 0.8 *
    // 5.77 * aspect to the right. Reading the live camera keeps the positions right if its field
    // of view or aspect changes.
    const engine::Camera& camera = *rig.staticCamera;
    const float halfHeight = std::tan(glm::radians(camera.fieldOfView) / 2.0f) * 10.0f;
    return {(x - 0.5f) * 2.0f * halfHeight * camera.aspect, (y - 0.5f) * 2.0f * halfHeight, 10.0f};
  }
  // The node and its image are switched separately, so the arrow counts as shown only when both
  // are on.
  [[nodiscard]] bool ArrowShows() const { return arrow->node().activeInHierarchy() && arrow->imageComponent->enabled(); }

  // Has to stay the first member: the references below are initialised from it in declaration
  // order. One frame is 0.5 s, so a wait of 4.5 s is 9 frames.
  engine::testing::HeadlessWorld world{{.headlessStep = 0.5}};
  testing::RideRoot root{world};
  VR::OXR_Rig& rig = world.CreateWith<VR::OXR_Rig>("Rig");
  VR_LookDirectionFollower& follower = world.CreateWith<VR_LookDirectionFollower>("Follower");
  RegisteredInteractable& mirror = world.CreateWith<RegisteredInteractable>("Mirror");
  VR_LookAtEventIndicator* arrow = nullptr;
  int looks = 0;
};

TEST_F(LookDirectionFollowerTest, ShowsTheArrowOnlyWhereRequiredAndForAsLongAsTheInteractionAsks) {
  EXPECT_EQ(VR_LookDirectionFollower::staticInstance.Get(), &follower);
  mirror.node().SetPosition(AtViewport(0.9f, 0.5f));  // out of the middle: no look is seen
  struct Case {
    const char* object;
    const char* interaction;
    bool lookAtEvent;
    std::vector<bool> shownAt;  // at 0 s, 4.5 s, 5.5 s, 59.5 s, 60.5 s
  };
  // Each row pins one timing. RearViewMirror.Look is a look-at event and stays up,
  // ScarecrowPhoto.Look goes between 4.5 s and 5.5 s, and Window.Hint first appears between 59.5 s
  // and 60.5 s. Window.Open and Window.Guess show nothing at the five sampled times.
  const Case cases[] = {
      {"Window", "Open", false, {false, false, false, false, false}},
      {"RearViewMirror", "Look", true, {true, true, true, true, true}},
      {"ScarecrowPhoto", "Look", false, {true, true, false, false, false}},
      {"Window", "Hint", false, {false, false, false, false, true}},
      {"Window", "Guess", false, {false, false, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.object) + "." + c.interaction);
    // The rows share one follower and some end with the arrow still up, so it is hidden before the
    // next activation.
    follower.DeactivateIndicator();
    follower.ActivateIndicator(mirror, engine::Delegate<void()>([this] { ++looks; }), c.object,
                               c.interaction);
    EXPECT_EQ(follower.isLookAtEvent, c.lookAtEvent);
    std::vector<bool> shown{follower.Target() == &mirror.node()};
    // The waits add up to the sample times: 4.5, then 5.5, 59.5 and 60.5 s.
    for (double wait : {4.5, 1.0, 54.0, 1.0}) {
      world.StepSeconds(wait);
      shown.push_back(follower.Target() == &mirror.node());
    }
    EXPECT_EQ(shown, c.shownAt);
    EXPECT_EQ(follower.isActive, shown.back());
  }
  // Five activations each passed a callback that adds one. A total of 1 shows that a new
  // activation replaces the earlier callback instead of adding to it, and that no look was counted
  // during the waits.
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
  // The second hint comes 40 s into the first wait. After another 40 s the first would be 80 s old
  // and due, yet the arrow is still off, so the wait was restarted; 21 s more makes 61 s since the
  // second hint and the arrow is up.
  follower.ActivateIndicator(mirror, {}, "Window", "Hint");
  world.StepSeconds(40);
  EXPECT_FALSE(follower.isActive);
  world.StepSeconds(21);
  EXPECT_TRUE(follower.isActive);

  // A Guess activation shows no arrow by itself, so one is put up first to give the click
  // something to hide.
  follower.ActivateIndicator(&mirror.node(), true);
  follower.ActivateIndicator(mirror, {}, "Window", "Guess");
  mirror.onClicked.Invoke();
  EXPECT_FALSE(follower.isActive);
  EXPECT_EQ(follower.Target(), nullptr);

  follower.ActivateIndicator(&mirror.node());
  // The argument is a delay in seconds: the arrow is still up after 1.5 s and gone after 2.5 s.
  follower.DeactivateIndicator(2);
  world.StepSeconds(1.5);
  EXPECT_TRUE(follower.isActive);
  world.StepSeconds(1);
  EXPECT_FALSE(follower.isActive);

  // The static instance has to be empty after the follower goes, or later callers would reach a
  // destroyed object. The step lets the destruction take effect before the check.
  engine::Object::Destroy(&follower.node());
  world.Step();
  EXPECT_EQ(VR_LookDirectionFollower::staticInstance.Get(), nullptr);
}

// The start itself ran in the fixture's closing step, so the first three checks read its results.
// Activating by node then switches the arrow's node on and passes it the target.
TEST_F(LookDirectionFollowerTest, StartTakesTheRigsCameraAndHidesTheArrow) {
  EXPECT_EQ(follower.mainCamera.Get(), rig.staticCamera.Get());
  EXPECT_EQ(follower.indicator.Get(), arrow);
  EXPECT_FALSE(arrow->node().activeSelf());
  follower.ActivateIndicator(&mirror.node());
  EXPECT_TRUE(arrow->node().activeSelf());
  EXPECT_EQ(arrow->lookAtEventTarget.Get(), &mirror.node());
}

TEST_F(LookDirectionFollowerTest, ALookAtEventCallsBackOnceAndTheArrowHidesOnlyWhileLookedAt) {
  // The mirror is still in the middle of the view, so the first frame already counts as a look:
  // the callback runs and the arrow hides.
  follower.ActivateIndicator(mirror, engine::Delegate<void()>([this] { ++looks; }), "RearViewMirror", "Look");
  world.Step();
  EXPECT_EQ(looks, 1);
  EXPECT_TRUE(arrow->IsOnTarget());
  EXPECT_FALSE(ArrowShows());

  mirror.node().SetPosition(AtViewport(0.9f, 0.5f));
  world.Step();
  EXPECT_FALSE(arrow->IsOnTarget());
  EXPECT_TRUE(ArrowShows());
  // Looking back puts the arrow on target again for two frames, but the count stays at 1 because
  // the callback was used up by the first look.
  mirror.node().SetPosition(AtViewport(0.5f, 0.5f));
  world.Step(2);
  EXPECT_EQ(looks, 1);
  EXPECT_TRUE(arrow->IsOnTarget());
}

// One pair of bounds serves both axes: x and y must each be greater than bottomRight and less than
// topLeft. With 0.4 and 0.6, (0.41, 0.59) is a look, while (0.5, 0.61) fails on y alone and (0.39,
// 0.5) on x alone.
TEST_F(LookDirectionFollowerTest, LookingIsStrictlyInsideTheRangesOnBothAxes) {
  struct Case {
    float x, y, bottomRight, topLeft;
    bool looking;
  };
  // Straight ahead is exactly 0.5: the first two rows hold the bounds themselves.
  const Case cases[] = {{0.5f, 0.5f, 0.5f, 0.6f, false}, {0.5f, 0.5f, 0.4f, 0.5f, false},
                        {0.5f, 0.5f, 0.4f, 0.6f, true},  {0.41f, 0.59f, 0.4f, 0.6f, true},
                        {0.39f, 0.5f, 0.4f, 0.6f, false}, {0.5f, 0.61f, 0.4f, 0.6f, false},
                        {0.35f, 0.65f, 0.4f, 0.6f, false}, {0.35f, 0.65f, 0.3f, 0.7f, true}};
  follower.ActivateIndicator(&mirror.node());
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::vector<float>{c.x, c.y, c.bottomRight, c.topLeft}));
    follower.bottomRightRange = c.bottomRight;
    follower.topLeftRange = c.topLeft;
    mirror.node().SetPosition(AtViewport(c.x, c.y));
    world.Step();
    EXPECT_EQ(follower.IsLookingAtTarget(), c.looking);
    EXPECT_EQ(arrow->IsOnTarget(), c.looking);
  }
}

TEST_F(LookDirectionFollowerTest, EveryRideQuitHidesTheArrow) {
  // The manager is made after the follower has started, and the second round checks that the
  // follower still reacts after the first quit.
  auto& manager = world.CreateWith<GameManager>("Manager");
  for (int quit = 0; quit < 2; ++quit) {
    SCOPED_TRACE(quit);
    follower.ActivateIndicator(&mirror.node());
    manager.LeaveRide();
    EXPECT_FALSE(follower.isActive);
    EXPECT_FALSE(arrow->node().activeSelf());
  }
}

TEST_F(LookDirectionFollowerTest, WithoutAnArrowNothingIsShownForAnInteractable) {
  engine::Object::Destroy(&arrow->node());
  world.Step();
  // With an arrow this pair of names shows it at once, so the inactive follower here comes from
  // the missing arrow and not from a wait.
  follower.ActivateIndicator(mirror, {}, "RearViewMirror", "Look");
  EXPECT_FALSE(follower.isActive);
}

TEST_F(LookDirectionFollowerTest, AnItemStoredOnceNeverShowsTheArrowThroughItsActivator) {
  engine::Node& item = world.CreateNode("Key");
  auto& reseter = item.AddComponent<VR_ItemPositionReseter>();
  auto& activator = item.AddComponent<VR_LookAtIndicatorActivator>();
  activator.ActivateIndicator(&mirror.node());
  EXPECT_TRUE(follower.isActive);
  activator.DeactivateIndicator();
  EXPECT_FALSE(follower.isActive);

  // Once the item is marked as stored, its activator passes on neither call. The follower is then
  // activated directly, to show that the activator's deactivation leaves an arrow alone that
  // something else put up.
  reseter.SetWasStored();
  activator.ActivateIndicator(&mirror.node());
  EXPECT_FALSE(follower.isActive);
  follower.ActivateIndicator(&mirror.node());
  activator.DeactivateIndicator();  // nor hides it
  EXPECT_TRUE(follower.isActive);
}

TEST(LookAtDeactivatorTest, TakesTheInspectionAwayForGood) {
  engine::testing::HeadlessWorld world;
  testing::RideRoot root{world};
  auto& deactivator = world.CreateWith<LookAtDeactivator>("Deactivator");
  deactivator.DisableLookAtCapabilities();  // no interactable: nothing
  deactivator.interactable = &world.CreateWith<RegisteredInteractable>("Photo");
  deactivator.DisableLookAtCapabilities();
  EXPECT_EQ(deactivator.interactable->_lookAtMode, RegisteredInteractable::LookAtMode::Never);
}

TEST(LookAtEventIndicatorTest, SitsOnItsCircleTowardsTheTargetWithItsUpAxisOutwards) {
  engine::testing::HeadlessWorld world{{.headlessStep = 0.1}};
  engine::Node& canvas = world.CreateNode("Canvas");
  auto& arrow = world.CreateNode("Arrow", &canvas).AddComponent<VR_LookAtEventIndicator>();
  arrow.indicatorsMoveSpeed = 1e5f;  // reaches the target in a frame
  engine::Node& target = world.CreateNode("Target");
  // The canvas is at the origin, so the target lies straight along x. Its distance of 500 is cut
  // to the circle's radius of 60, and the arrow's up axis points outwards along x.
  target.SetPosition(engine::Vector3{500.0f, 0.0f, 0.0f});
  arrow.SetTarget(&target);
  world.Step();
  EXPECT_NEAR(glm::distance(arrow.node().localPosition(), engine::Vector3{60.0f, 0.0f, 0.0f}), 0.0f, 1e-3f);
  EXPECT_NEAR(glm::distance(arrow.node().up(), engine::Vector3{1.0f, 0.0f, 0.0f}), 0.0f, 1e-4f);
  EXPECT_EQ(arrow.GetTargetPosition(), target.position());

  arrow.isOnTarget = true;  // on target it stays where it is
  target.SetPosition(engine::Vector3{0.0f, -500.0f, 0.0f});
  world.Step();
  EXPECT_NEAR(arrow.node().localPosition().x, 60.0f, 1e-3f);
  // The target has already moved to (0, -500, 0) while the on-target flag held the arrow at x =
  // 60. The reset frees it, and one frame takes it to (0, -60, 0).
  arrow.ResetIndicator();
  world.Step();
  EXPECT_NEAR(glm::distance(arrow.node().localPosition(), engine::Vector3{0.0f, -60.0f, 0.0f}), 0.0f, 1e-3f);
  EXPECT_NEAR(glm::distance(arrow.node().up(), engine::Vector3{0.0f, -1.0f, 0.0f}), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace Roadmoor

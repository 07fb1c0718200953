/*
 * Runs FadeAlpha's fades on a canvas group in a headless world, by direct calls and through the
 * activation hooks. A fade is either linear or follows the animation curve, and the two end
 * differently: a linear fade-out deactivates the node and puts alpha back to 1, a curve fade-out
 * stays active at 0. The tests also follow the interactable flag, which a fade may take away and
 * must give back, also when another fade cuts it short.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/core/Time.h"
#include "engine/testing/HeadlessWorld.h"
#include "ui/faders/FadeAlpha.h"

namespace {

using Tarnwick::UI::FadeAlpha;

class FadeAlphaTest : public ::testing::Test {
 protected:
  // A faded node as a menu scene makes it; `active` false leaves it hidden.
  FadeAlpha& Make(bool active = true, bool hook = false) {
    // The node stays inactive until the fader is set up, so with the hook on, the final SetActive
    // already meets the right flag and curve.
    engine::Node& node = world.CreateNode("Overlay");
    node.SetActive(false);
    group = &node.AddComponent<engine::CanvasGroup>();
    auto& fader = node.AddComponent<FadeAlpha>();
    fader.hookActivationChange = hook;
    fader.animationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    node.SetActive(active);
    return fader;
  }
  // Steps until `done` holds (at most 5 s); answers the seconds it took.
  template <class Done>
  double StepUntil(Done&& done) {
    double seconds = 0;
    // 360 frames at 72 per second are the five seconds.
    for (int i = 0; i < 360 && !done(); ++i) {
      world.Step();
      seconds += engine::Time::deltaTime();
    }
    return seconds;
  }

  engine::testing::HeadlessWorld world;
  // Points at the group of the latest Make; an earlier fader's group is no longer reachable
  // through it.
  engine::CanvasGroup* group = nullptr;
  int posted = 0;
  FadeAlpha::OnPostFadeFunc post = [this] { ++posted; };
};

TEST_F(FadeAlphaTest, ZeroSecondFadesShowAndHideAtOnceWithoutARoutine) {
  FadeAlpha& fader = Make(false);
  group->alpha = 0.3f;
  fader.FadeIn(post, 0, false);
  EXPECT_TRUE(fader.node().activeSelf());
  EXPECT_EQ(group->alpha, 1.0f);
  EXPECT_FALSE(fader.fadeInRoutine.IsRunning());
  EXPECT_EQ(posted, 1);
  // A negative time takes the same immediate path as zero. Unlike the timed linear fade-out, it
  // leaves alpha at 0.
  fader.FadeOut(post, -1, false);
  EXPECT_FALSE(fader.node().activeSelf());
  EXPECT_EQ(group->alpha, 0.0f);
  EXPECT_EQ(posted, 2);
}

TEST_F(FadeAlphaTest, LinearFadeInStartsFromTheCurrentAlphaAndGivesInteractionBack) {
  FadeAlpha& fader = Make();
  group->alpha = 0.5f;
  fader.FadeIn(post, 1, false);
  EXPECT_TRUE(fader.fadeInRoutine.IsRunning());
  EXPECT_FALSE(group->interactable);
  world.Step(10);
  EXPECT_GT(group->alpha, 0.5f);
  EXPECT_LT(group->alpha, 1.0f);
  // From alpha 0.5 a one-second fade has half a second left, or 36 frames. Ten have already run,
  // so about 26 remain, give or take two.
  EXPECT_NEAR(StepUntil([&] { return posted > 0; }) + 10.0 / 72, 0.5, 2.0 / 72);
  EXPECT_EQ(group->alpha, 1.0f);
  EXPECT_TRUE(group->interactable);
  EXPECT_FALSE(fader.fadeInRoutine.IsRunning());
}

TEST_F(FadeAlphaTest, LinearFadeOutEndsInactiveAtFullAlphaWithItsInteractableFlag) {
  struct Case {
    bool interactable, disableInteraction;
  };
  // The second case starts with interaction off, which shows that the end restores the old value
  // and doesn't simply set true. The third keeps interaction on during the fade.
  for (const Case c : std::array{Case{true, true}, Case{false, true}, Case{true, false}}) {
    SCOPED_TRACE(testing::Message() << c.interactable << c.disableInteraction);
    FadeAlpha& fader = Make();
    group->interactable = c.interactable;
    fader.disableInteraction = c.disableInteraction;
    fader.FadeOut(post);
    world.Step();
    EXPECT_EQ(group->interactable, c.interactable && !c.disableInteraction);
    EXPECT_LT(group->alpha, 1.0f);
    StepUntil([&] { return !fader.node().activeSelf(); });
    // Alpha is back at 1 once the node is hidden, so activating it again shows it in full.
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_EQ(group->interactable, c.interactable);
    EXPECT_FALSE(fader.fadeOutRoutine.IsRunning());
  }
  EXPECT_EQ(posted, 3);
}

TEST_F(FadeAlphaTest, CurveFadesFollowTheCurveAndEndOnTheNodeStillActive) {
  for (const bool in : {true, false}) {
    FadeAlpha& fader = Make(!in);
    // Sets the group's starting alpha and keeps it, so the end value can be written as 1 - from.
    const float from = group->alpha = in ? 0.0f : 1.0f;
    if (in) fader.FadeIn(nullptr, 0.5f, true);
    else fader.FadeOut(nullptr, 0.5f, true);
    // Half of the 0.5 s fade on a straight curve gives alpha 0.5; the later 0.3 s carries it past
    // the end.
    world.StepSeconds(0.25);
    EXPECT_NEAR(group->alpha, 0.5f, 0.05f);
    world.StepSeconds(0.3);
    EXPECT_EQ(group->alpha, 1.0f - from);
    EXPECT_TRUE(fader.node().activeSelf());
  }
}

TEST_F(FadeAlphaTest, AFadeInCutsARunningFadeOutShortAndItsFlagComesBack) {
  for (const float seconds : {0.0f, 0.5f}) {
    SCOPED_TRACE(seconds);
    FadeAlpha& fader = Make();
    fader.FadeOut(post, 1, false);
    world.Step(20);
    fader.FadeIn(nullptr, seconds, true);
    EXPECT_FALSE(fader.fadeOutRoutine.IsRunning());
    // The zero-second fade-in has given the flag back by the time it returns; the half-second one
    // still holds it off here.
    EXPECT_EQ(group->interactable, seconds == 0.0f);
    // Longer than the one-second fade-out that was cut short, which would have hidden the node by
    // now had it kept running.
    world.StepSeconds(1.5);
    EXPECT_TRUE(fader.node().activeSelf());
    EXPECT_EQ(group->alpha, 1.0f);
  }
  // A fade-out that is cut short never runs its callback.
  EXPECT_EQ(posted, 0);
  // A linear fade-in after the stopped fade-out restores what the group had at first.
  FadeAlpha& fader = Make();
  fader.FadeOut(nullptr, 1, false);
  world.Step(20);
  fader.FadeIn(nullptr, 0.5f, false);
  world.StepSeconds(1);
  EXPECT_TRUE(group->interactable);
}

TEST_F(FadeAlphaTest, TheActivationHooksFadeInAndDeferTheFadeOut) {
  FadeAlpha& fader = Make(false, true);
  fader.node().SetActive(true);
  // Activation alone sets alpha to 0 and starts the routine, before a frame has run.
  EXPECT_EQ(group->alpha, 0.0f);
  EXPECT_TRUE(fader.fadeInRoutine.IsRunning());
  world.StepSeconds(1.1);
  EXPECT_EQ(group->alpha, 1.0f);

  fader.node().SetActive(false);
  world.Step();
  // The hook brings the node back to life so that the fade-out can be seen; the node goes inactive
  // only when the fade ends.
  EXPECT_TRUE(fader.node().activeSelf());
  EXPECT_TRUE(fader.fadeOutRoutine.IsRunning());
  StepUntil([&] { return !fader.node().activeSelf(); });
  EXPECT_FALSE(fader.node().activeSelf());
  world.Step(2);
  EXPECT_FALSE(fader.node().activeSelf());  // its own deactivation does not echo

  // Destroyed before the pass: nothing is scheduled for it any more.
  FadeAlpha& other = Make(true, true);
  other.node().SetActive(false);
  engine::Object::Destroy(&other.node());
  world.Step(2);
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0);
}

TEST_F(FadeAlphaTest, WithoutCanvasGroupOrCurveAFadeLogsAndDoesNothing) {
  FadeAlpha& fader = Make(false);
  fader.animationCurve = {};
  fader.FadeIn(post, 1, true);
  EXPECT_FALSE(fader.node().activeSelf());
  auto& bare = world.CreateNode("Bare").AddComponent<FadeAlpha>();
  bare.FadeOut(post, 0, false);
  bare.FadeOut(post);
  EXPECT_TRUE(bare.node().activeSelf());
  EXPECT_EQ(posted, 0);
  // One error for the empty curve and two for the missing canvas group, since the zero-second call
  // checks for it too.
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 3);
  EXPECT_TRUE(world.log().Contains("[FadeAlpha] No animation curve"));
  EXPECT_TRUE(world.log().Contains("[FadeAlpha] No canvas group"));
}

}  // namespace

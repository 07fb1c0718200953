/*
 * Plays a four-state controller on one Animator and reads back the current state and its
 * normalized time. Each test sets parameters or calls Play, advances the headless world in
 * quarter-second steps, and only then looks, because transitions and time are checked after a
 * step. The fixture builds a new world, animator and controller for each test, so no parameter
 * carries over.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/testing/HeadlessWorld.h"

namespace engine {
namespace {

using Mode = AnimatorConditionMode;
using Type = AnimatorControllerParameterType;

// Idle loops; "Strike" (a trigger) leads to Lightning, which returns to Idle at its end;
// "Open" (a bool) leads to Opened; "Flaps" > 2 leads to Flap from any state.
AnimatorControllerPtr StormController() {
  auto controller = std::make_shared<AnimatorController>();
  controller->parameters = {
      {"Strike", Type::Trigger}, {"Open", Type::Bool}, {"Flaps", Type::Int}, {"Wind", Type::Float}};
  AnimatorControllerLayer base;
  base.states = {
      {"Idle", 1.0f, true, 1.0f, {{"Lightning", {{Mode::If, "Strike"}}}, {"Opened", {{Mode::If, "Open"}}}}},
      {"Lightning", 0.5f, false, 1.0f, {{"Idle", {}, true, 1.0f}}},
      {"Opened", 2.0f, false, 1.0f, {}},
      {"Flap", 1.0f, false, 1.0f, {}},
  };
  // The comparison is strict: with "Flaps" at 2 the animator stays where it is, and at 3 it goes
  // to Flap.
  base.anyStateTransitions = {{"Flap", {{Mode::Greater, "Flaps", 2.0f}}}};
  controller->layers = {base};
  return controller;
}

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() : animator(world.CreateWith<Animator>("Storm")) {
    animator.SetRuntimeAnimatorController(StormController());
  }
  [[nodiscard]] bool In(std::string_view state) const {
    return animator.GetCurrentAnimatorStateInfo(0).IsName(state);
  }

  // Must stay declared before animator, since members are initialized in declaration order and
  // animator is created from this world. Four steps make one second.
  testing::HeadlessWorld world{{.headlessStep = 0.25}};
  Animator& animator;
};

TEST_F(AnimatorTest, AStateAdvancesWithTimeAndSpeedFromWhereItWasPlayed) {
  EXPECT_TRUE(In("Idle"));
  animator.Play("Opened", 0, 0.25f);
  animator.SetSpeed(2.0f);
  world.Step();
  const AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("Opened"));
  EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);  // 0.5 s + 0.25 s × 2 of 2 s
  // Four steps at double speed add 4 × 0.25 s × 2 / 2 s = 1.0 to the 0.5 already reached.
  world.Step(4);
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f);  // runs on past its end
}

TEST_F(AnimatorTest, ATriggerFiresOnceAndAnExitTimeReturns) {
  animator.SetTrigger("Strike");
  world.Step();
  EXPECT_TRUE(In("Lightning"));
  // Lightning lasts 0.5 s and leaves at exit time 1.0, so two steps bring it to its end.
  world.Step(2);
  EXPECT_TRUE(In("Idle"));
  world.Step(4);
  EXPECT_TRUE(In("Idle"));  // the trigger was used up
}

TEST_F(AnimatorTest, BoolIntAndFloatParametersDriveTransitionsAndReadBack) {
  animator.SetBool("Open", true);
  animator.SetFloat("Wind", 0.5f);
  world.Step();
  EXPECT_TRUE(In("Opened"));
  // Opened has no transitions of its own, so only the any-state rule can leave it, and 2 is not
  // greater than 2.
  animator.SetInteger("Flaps", 2);
  world.Step();
  EXPECT_TRUE(In("Opened"));
  animator.SetInteger("Flaps", 3);
  world.Step();
  EXPECT_TRUE(In("Flap"));
  // Unlike a trigger, these values are still there after the transitions they caused.
  EXPECT_TRUE(animator.GetBool("Open"));
  EXPECT_EQ(animator.GetInteger("Flaps"), 3);
  EXPECT_FLOAT_EQ(animator.GetFloat("Wind"), 0.5f);
}

TEST_F(AnimatorTest, AnUndeclaredParameterOrStateWarnsAndChangesNothing) {
  animator.SetBool("Strike", true);  // declared, but as a trigger
  animator.SetFloat("Rain", 1.0f);
  animator.Play("Missing");
  EXPECT_EQ(world.log().Matching("does not exist.").size(), 2u);
  EXPECT_TRUE(world.log().Contains("Animator.GotoState: State could not be found"));
  // Had SetBool set the trigger after all, this step would move Idle to Lightning.
  world.Step();
  EXPECT_TRUE(In("Idle"));
}

TEST_F(AnimatorTest, ADisabledOrStoppedAnimatorHoldsStill) {
  animator.Play("Opened", 0, 0.0f);
  // Running, two steps would show 0.5 s of 2 s, or 0.25, so an exact 0 proves the hold.
  animator.SetEnabled(false);
  world.Step(2);
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
  animator.SetEnabled(true);
  animator.SetSpeed(0.0f);
  world.Step(2);
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, StoppedPlaybackHoldsTimeAndTransitionsUntilTheNextPlay) {
  animator.Play("Lightning", 0, 0.5f);
  // Meets the any-state rule for Flap, so without the stop the first step would leave Lightning.
  animator.SetInteger("Flaps", 3);
  animator.StopPlayback();
  world.Step(4);
  EXPECT_TRUE(In("Lightning")) << "no transition while stopped";
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  // Cleared before Play resumes playback; left at 3, it would send the next step to Flap instead
  // of advancing Opened.
  animator.SetInteger("Flaps", 0);
  animator.Play("Opened", 0, 0.0f);
  EXPECT_FALSE(animator.isStopped());
  world.Step();
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.125f);  // 0.25 s of 2 s
}

}  // namespace
}  // namespace engine

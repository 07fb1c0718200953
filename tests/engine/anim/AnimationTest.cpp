/*
 * Drives the clip-playing component in a headless world and compares each state's clock and
 * playing flag with the time stepped. Clips are built in memory, added under a state name, played
 * by that name and advanced by the world's step. The step order matters to the expectations: clips
 * move after Update and before LateUpdate, so the two callbacks can see different answers within
 * one frame. Most worlds use a fixed step of 0.25 seconds, which makes the expected times short
 * sums.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/testing/HeadlessWorld.h"

namespace engine {
namespace {

// The last argument marks the clip as legacy, without which AddClip refuses it.
AnimationClipPtr Clip(std::string name, float length, WrapMode mode = WrapMode::Default) {
  return std::make_shared<AnimationClip>(std::move(name), length, mode, true);
}

struct WrapCase {
  WrapMode mode;
  double seconds;
  bool playing;
  float time;
};

class AnimationTest : public ::testing::TestWithParam<WrapCase> {
 protected:
  // A quarter second is exact in binary, so the clocks in the table gather no rounding error.
  testing::HeadlessWorld world{{.headlessStep = 0.25}};
};

TEST_P(AnimationTest, AClipAdvancesWithTimeAndEndsByItsWrapMode) {
  const WrapCase c = GetParam();
  auto& animation = world.CreateWith<Animation>("Door");
  animation.AddClip(Clip("Open", 1.0f, c.mode), "Open");
  ASSERT_TRUE(animation.Play("Open"));
  world.StepSeconds(c.seconds);
  EXPECT_EQ(animation.IsPlaying("Open"), c.playing);
  EXPECT_FLOAT_EQ(animation["Open"]->time(), c.time);
}

// With a clip of one second, Loop after 1.25 seconds has wrapped to 0.25, while ClampForever after
// 2 seconds holds the end time and still counts as playing.
INSTANTIATE_TEST_SUITE_P(Wraps, AnimationTest,
                         ::testing::Values(WrapCase{WrapMode::Once, 0.5, true, 0.5f},
                                           WrapCase{WrapMode::Once, 1.0, false, 0.0f},  // stops and rewinds
                                           WrapCase{WrapMode::Loop, 1.25, true, 0.25f},
                                           WrapCase{WrapMode::ClampForever, 2.0, true, 1.0f}));

TEST(AnimationComponent, PlayStopsOtherStatesAndKeepsTheTimeOfOneAlreadyPlaying) {
  testing::HeadlessWorld world{{.headlessStep = 0.25}};
  auto& animation = world.CreateWith<Animation>("Window");
  animation.AddClip(Clip("Open", 2.0f), "Open");
  animation.AddClip(Clip("Close", 2.0f), "Close");
  animation.Play("Open");
  // Two steps bring the clock to 0.5; the second Play must leave it there instead of rewinding.
  world.Step(2);
  animation.Play("Open");
  EXPECT_FLOAT_EQ(animation["Open"]->time(), 0.5f);

  // Half of a two-second clip is 1.0, and Play starts from that time because it does not rewind a
  // state it starts.
  animation["Close"]->SetNormalizedTime(0.5f);
  animation.Play("Close");
  EXPECT_FALSE(animation.IsPlaying("Open"));
  EXPECT_FLOAT_EQ(animation["Close"]->time(), 1.0f);
  EXPECT_FALSE(animation.Play("Missing"));
}

TEST(AnimationComponent, RefusesAClipNotMarkedLegacy) {
  testing::HeadlessWorld world;
  auto& animation = world.CreateWith<Animation>("Mirror");
  auto clip = Clip("Tilt", 1.0f);
  clip->legacy = false;
  animation.AddClip(clip, "Tilt");
  EXPECT_EQ(animation.GetClipCount(), 0);
  EXPECT_TRUE(world.log().Contains("must be marked as Legacy."));
}

TEST(AnimationComponent, PlaysItsDefaultClipAtTheFirstFrame) {
  testing::HeadlessWorld world;
  Node& node = world.CreateNode("Fan");
  // The node is inactive while the clip is assigned, so the component finds its default clip when
  // the node is activated.
  node.SetActive(false);
  auto& animation = node.AddComponent<Animation>();
  animation.clip = Clip("Spin", 1.0f, WrapMode::Loop);
  node.SetActive(true);
  world.Step();
  EXPECT_TRUE(animation.IsPlaying("Spin"));
}

// Notes in Update and in LateUpdate what the door's clip says.
class Watcher : public Component {
 public:
  // Has to be set before the first step, as both callbacks dereference it.
  Animation* door = nullptr;
  std::vector<std::string> seen;

 protected:
  void Update() override { seen.push_back("update " + std::to_string(door->IsPlaying("Open"))); }
  void LateUpdate() override { seen.push_back("late " + std::to_string(door->IsPlaying("Open"))); }
};

TEST(AnimationStep, ClipsAdvanceAfterTheUpdatesAndRoutinesWhateverWasMadeFirst) {
  for (const bool watcherFirst : {true, false}) {
    testing::HeadlessWorld world{{.headlessStep = 0.25}};
    Watcher* watcher = watcherFirst ? &world.CreateWith<Watcher>("Watcher") : nullptr;
    auto& door = world.CreateWith<Animation>("Door");
    if (!watcher) watcher = &world.CreateWith<Watcher>("Watcher");
    watcher->door = &door;
    door.AddClip(Clip("Open", 0.5f), "Open");
    door.Play("Open");
    world.Step(3);
    // The half-second clip needs two steps. In the second frame Update still sees it playing, the
    // clip then reaches 0.5 and stops, and LateUpdate sees 0. The creation order must not change
    // this.
    EXPECT_EQ(watcher->seen,
              (std::vector<std::string>{"update 1", "late 1", "update 1", "late 0", "update 0", "late 0"}))
        << (watcherFirst ? "watcher first" : "door first");
  }
}

TEST(AnimationStep, StandsStillOnInactiveNodesAndForDisabledComponents) {
  testing::HeadlessWorld world{{.headlessStep = 0.25}};
  auto& door = world.CreateWith<Animation>("Door");
  door.AddClip(Clip("Open", 2.0f), "Open");
  door.Play("Open");
  // The state was started before the component was disabled, so only the clock stands still; once
  // both switches are back on it moves by a single step to 0.25, without catching up on the
  // skipped frames.
  door.SetEnabled(false);
  world.Step();
  EXPECT_FLOAT_EQ(door["Open"]->time(), 0.0f);
  door.SetEnabled(true);
  door.node().SetActive(false);
  world.Step();
  EXPECT_FLOAT_EQ(door["Open"]->time(), 0.0f);
  door.node().SetActive(true);
  world.Step();
  EXPECT_FLOAT_EQ(door["Open"]->time(), 0.25f);
  Object::Destroy(&door.node());
  world.Step(2);  // a destroyed component leaves the step
}

}  // namespace
}  // namespace engine

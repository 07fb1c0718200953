/*
 * Plays a one-second timeline on a director and steps the world by quarter seconds to see how
 * time, state and the playable graph change together. Play creates the graph and stopping destroys
 * it, which raises the stopped event that the fixture counts.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/testing/HeadlessWorld.h"
#include "engine/timeline/PlayableDirector.h"

namespace engine {
namespace {

class PlayableDirectorTest : public ::testing::Test {
 protected:
  PlayableDirectorTest() : director(world.CreateWith<PlayableDirector>("Cutscene")) {
    director.stopped += Delegate<void(PlayableDirector&)>([this](PlayableDirector&) { ++stops; });
  }

  // The world is declared before the director because members are initialised in that order and
  // the director is created in the world.
  testing::HeadlessWorld world{{.headlessStep = 0.25}};
  PlayableDirector& director;
  TimelineAssetPtr timeline = std::make_shared<TimelineAsset>("Intro", 1.0);
  int stops = 0;
};

struct EndCase {
  DirectorWrapMode mode;
  PlayState state;
  double time;
  int stops;
};

class DirectorEnd : public PlayableDirectorTest, public ::testing::WithParamInterface<EndCase> {};

// Five steps run 0.25 s past the end. Hold stays playing at 1.0, Loop wraps 1.25 to 0.25, and None
// stops, which resets time to 0 and takes the graph away.
TEST_P(DirectorEnd, TheWrapModeDecidesWhatHappensAtTheEnd) {
  const EndCase c = GetParam();
  director.extrapolationMode = c.mode;
  director.Play(timeline);
  world.StepSeconds(1.25);
  EXPECT_EQ(director.state(), c.state);
  EXPECT_DOUBLE_EQ(director.time(), c.time);
  EXPECT_EQ(stops, c.stops);
  EXPECT_EQ(director.playableGraph().IsValid(), c.stops == 0);
  EXPECT_EQ(director.playableGraph().GetRootPlayableCount(), c.stops == 0 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, DirectorEnd,
                         ::testing::Values(EndCase{DirectorWrapMode::Hold, PlayState::Playing, 1.0, 0},
                                           EndCase{DirectorWrapMode::Loop, PlayState::Playing, 0.25, 0},
                                           EndCase{DirectorWrapMode::None, PlayState::Paused, 0.0, 1}));

TEST_F(PlayableDirectorTest, StopRaisesStoppedOnlyWhileAGraphExists) {
  director.Stop();
  EXPECT_EQ(stops, 0);
  director.Play(timeline);
  // Pausing keeps the graph, so the first Stop after it still raises the event; the second finds
  // no graph.
  director.Pause();
  director.Stop();
  director.Stop();
  EXPECT_EQ(stops, 1);
}

TEST_F(PlayableDirectorTest, TheRootPlayablesSpeedScalesTimeAndItsHandleDiesWithTheGraph) {
  director.Play(timeline);
  Playable root = director.playableGraph().GetRootPlayable(0);
  root.SetSpeed(0.0);
  world.Step(2);
  EXPECT_DOUBLE_EQ(director.time(), 0.0);
  // At double speed one 0.25 s step adds 0.5.
  root.SetSpeed(2.0);
  world.Step();
  EXPECT_DOUBLE_EQ(director.time(), 0.5);

  director.Stop();
  EXPECT_FALSE(root.IsValid());
  EXPECT_THROW(root.SetSpeed(1.0), std::logic_error);
  // After Stop there are no roots left.
  EXPECT_THROW((void)director.playableGraph().GetRootPlayable(1), std::out_of_range);
}

TEST_F(PlayableDirectorTest, PauseHoldsTimeAndPlayContinues) {
  director.Play(timeline);
  world.Step();
  director.Pause();
  world.Step(2);
  EXPECT_DOUBLE_EQ(director.time(), 0.25);
  // Play without an asset resumes from 0.25 instead of starting over.
  director.Play();
  world.Step();
  EXPECT_DOUBLE_EQ(director.time(), 0.5);
}

}  // namespace
}  // namespace engine

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "engine/testing/HeadlessWorld.h"
#include "engine/video/VideoPlayer.h"
#include "presentation/video/VideoPlayerWrapper.h"

namespace Roadmoor {
namespace {

constexpr double FRAME = 1.0 / 72.0;

// A two-second clip played through; a hook runs before each frame with the seconds so far.
struct VideoCase {
  const char* name;
  std::function<void(double seconds, engine::testing::HeadlessWorld&, VideoPlayerWrapper&, SimpleSignal&)> meanwhile;
  double endsAfter;
  double played;
  bool stalled;
};

class VideoPlayerWrapperTest : public ::testing::TestWithParam<VideoCase> {};

TEST_P(VideoPlayerWrapperTest, PlaysUntilTheEndTheSkipOrAStall) {
  const VideoCase& c = GetParam();
  engine::testing::HeadlessWorld world;
  auto& wrapper = world.CreateWith<VideoPlayerWrapper>("Video");
  engine::Node& hidden = world.CreateNode("Menu");
  wrapper.disableObjectOnVideoPlayback = &hidden;
  auto clip = std::make_shared<engine::VideoClip>();
  clip->length = 2.0;
  SimpleSignal skip;
  bool done = false;
  wrapper.StartRoutine([](VideoPlayerWrapper& w, std::shared_ptr<engine::VideoClip> played, SimpleSignal& s,
                          bool& finished) -> engine::Routine {
    engine::Routine play = w.Play(std::move(played), &s);
    co_await std::move(play);
    finished = true;
  }(wrapper, clip, skip, done));
  EXPECT_FALSE(hidden.activeSelf());
  int frames = 0;
  for (; !done && frames < 72 * 20; ++frames) {
    if (c.meanwhile) c.meanwhile(frames * FRAME, world, wrapper, skip);
    world.Step();
  }
  ASSERT_TRUE(done);
  EXPECT_NEAR(frames * FRAME, c.endsAfter, 3 * FRAME);
  EXPECT_NEAR(wrapper.playedSeconds, c.played, 3 * FRAME);
  EXPECT_EQ(world.log().Contains("[Video] The video stalled"), c.stalled);
  EXPECT_TRUE(hidden.activeSelf());
  EXPECT_FALSE(wrapper.isVideoPlaying);
  ASSERT_TRUE(wrapper.videoPlayer);
  EXPECT_FALSE(wrapper.videoPlayer->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(
    Videos, VideoPlayerWrapperTest,
    ::testing::Values(
        VideoCase{"ToItsEnd", {}, 2.0, 2.0, false},
        VideoCase{"Skipped", [](double s, auto&, auto&, SimpleSignal& skip) { if (s >= 1.0) skip.SendSignal(); },
                  1.0, 1.0, false},
        // The picture stops at half a second; two seconds later the wrapper gives up.
        VideoCase{"Stalled",
                  [](double s, auto&, VideoPlayerWrapper& w, auto&) {
                    if (s >= 0.5 && w.videoPlayer) w.videoPlayer->playbackSpeed = 0.0f;
                  },
                  2.5, 0.5, true},
        // Three seconds in the background, longer than the stall limit: the video waits.
        VideoCase{"ThroughALossOfFocus",
                  [](double s, engine::testing::HeadlessWorld& world, auto&, auto&) {
                    if (std::abs(s - 0.5) < FRAME / 2) world.SetFocus(false);
                    if (std::abs(s - 3.5) < FRAME / 2) world.SetFocus(true);
                  },
                  5.0, 2.0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VideoPlayerWrapper, AMissingClipEndsAtOnceWithAnError) {
  engine::testing::HeadlessWorld world;
  auto& wrapper = world.CreateWith<VideoPlayerWrapper>("Video");
  const engine::RoutineHandle play = wrapper.StartRoutine(wrapper.Play(nullptr, nullptr));
  EXPECT_FALSE(play.IsRunning());
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace Roadmoor

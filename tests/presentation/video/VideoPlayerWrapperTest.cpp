/*
 * Plays a clip through the wrapper's routine in a headless world at 30 steps per second, so that
 * one step matches one frame of the clip. The parameterised test runs a hook before each step to
 * skip, stall or take away the focus, then checks when the routine ended, which last frame it
 * logged and that the hidden menu came back. The last test follows a single loss of focus and
 * compares the stored frame with the one at which playback resumes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/testing/HeadlessWorld.h"
#include "engine/video/VideoPlayer.h"
#include "presentation/video/VideoPlayerWrapper.h"

namespace Roadmoor {
namespace {

// A two-second splash clip of 60 frames played through; a hook runs before each frame.
struct SplashCase {
  const char* name;
  // May be left empty for a run without interference; the loop tests it before calling.
  std::function<void(int frame, engine::testing::HeadlessWorld&, VideoPlayerWrapper&, SimpleSignal&)>
      meanwhile;
  // Counted in world steps, with a tolerance of two. The clip's 60 frames take 60 steps, and
  // starting and ending add about four, hence 64 for an undisturbed run.
  int endsAfterFrames;
  // 59 is the index of the last of 60 frames; -1 is what the log shows when playback is cut short.
  std::int64_t lastFrame;
  const char* line;  // logged on the way, or null
};

class SplashPlayback : public ::testing::TestWithParam<SplashCase> {};

TEST_P(SplashPlayback, EndsAtTheLastFrameTheSkipAStallOrAFailedResume) {
  const SplashCase& c = GetParam();
  engine::testing::HeadlessWorld world{{.headlessStep = 1.0 / 30.0}};
  auto& wrapper = world.CreateWith<VideoPlayerWrapper>("Video");
  engine::Node& menu = world.CreateNode("Menu");
  wrapper.disableObjectOnVideoPlayback = &menu;
  auto clip = std::make_shared<engine::VideoClip>();
  clip->width = 1280;
  clip->height = 720;
  clip->frameCount = 60;
  clip->frameRate = 30;
  SimpleSignal skip;
  bool done = false;
  // The lambda captures nothing and takes everything as parameters: the coroutine outlives this
  // statement, and captures would die with the temporary lambda. The references to skip and done
  // stay valid because both locals live until the test ends.
  wrapper.StartRoutine([](VideoPlayerWrapper& w, std::shared_ptr<engine::VideoClip> played, SimpleSignal& s,
                          bool& finished) -> engine::Routine {
    engine::Routine play = w.Play(std::move(played), &s);
    co_await std::move(play);
    finished = true;
  }(wrapper, clip, skip, done));
  int frames = 0;
  bool hidden = false;
  // At most 600 steps, or 20 seconds of clip time, so a routine that never ends fails the
  // assertion below.
  for (; !done && frames < 30 * 20; ++frames) {
    if (c.meanwhile) c.meanwhile(frames, world, wrapper, skip);
    world.Step();
    // Collected over all frames, since the menu is shown again by the end and a single look
    // afterwards would miss that it was hidden.
    hidden |= !menu.activeSelf();
  }
  ASSERT_TRUE(done);
  EXPECT_NEAR(frames, c.endsAfterFrames, 2);
  EXPECT_TRUE(hidden);
  EXPECT_TRUE(menu.activeSelf());
  EXPECT_FALSE(wrapper.isVideoPlaying);
  EXPECT_FALSE(wrapper.videoPlayer->enabled());
  EXPECT_TRUE(world.log().Contains("[Main] video last frame " + std::to_string(c.lastFrame) + " of 60"));
  if (c.line) EXPECT_TRUE(world.log().Contains(c.line));
}

INSTANTIATE_TEST_SUITE_P(
    Splash, SplashPlayback,
    ::testing::Values(SplashCase{"ToItsEnd", {}, 64, 59, nullptr},
                      SplashCase{"SkippedBeforeTheFirstPass",
                                 [](int frame, auto&, auto&, SimpleSignal& skip) {
                                   if (frame == 0) skip.SendSignal();
                                 },
                                 5, -1, "[Main] Stop video ---"},
                      // The player stops delivering at frame 20 and no longer reports playing: five frames
                      // on, the routine gives up.
                      SplashCase{"StalledForFiveFrames",
                                 [](int frame, auto&, VideoPlayerWrapper& w, auto&) {
                                   if (frame == 23) w.videoPlayer->Pause();
                                 },
                                 30, -1, "[Main] Stop video ---"},
                      // Half a second in the background: the video resumes at the frame it left.
                      SplashCase{"ThroughALossOfFocus",
                                 [](int frame, engine::testing::HeadlessWorld& world, auto&, auto&) {
                                   // Fifteen steps without focus, plus about two for resuming,
                                   // move the end from 64 to 81.
                                   if (frame == 20) world.SetFocus(false);
                                   if (frame == 35) world.SetFocus(true);
                                 },
                                 81, 59, "[Main] Video frame ready event, resuming..."},
                      // In the background the player lost its preparation and stopped updating: preparing
                      // again never ends, and 2 s after the return the routine gives up.
                      SplashCase{
                          "AResumeOverTwoSeconds",
                          [](int frame, engine::testing::HeadlessWorld& world, VideoPlayerWrapper& w, auto&) {
                            if (frame == 20) world.SetFocus(false);
                            if (frame == 30) {
                              // Both calls come before the focus returns, so the resume already
                              // finds a player that cannot get ready. From step 30, two seconds
                              // are 60 steps, which gives 90 and a few more for winding up.
                              w.videoPlayer->Stop();
                              w.videoPlayer->SetEnabled(false);
                              world.SetFocus(true);
                            }
                          },
                          93, -1, "[Main] Video regained focus, preparing to resume."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SplashPlayback, TheFrameStoredAtTheLossOfFocusIsWhereItResumes) {
  engine::testing::HeadlessWorld world{{.headlessStep = 1.0 / 30.0}};
  auto& wrapper = world.CreateWith<VideoPlayerWrapper>("Video");
  auto clip = std::make_shared<engine::VideoClip>();
  clip->width = clip->height = 8;
  // Ten seconds long, so the clip cannot reach its end during the roughly 55 steps of this test.
  clip->frameCount = 300;
  clip->frameRate = 30;
  // Plays without a skip signal; null is accepted here.
  wrapper.StartRoutine(wrapper.Play(clip, nullptr));
  world.Step(20);
  world.SetFocus(false);
  world.Step();
  // Copied before the focus returns, so the later comparisons do not depend on what resuming does
  // to the field.
  const std::int64_t stored = wrapper.lastFrameBeforeResume;
  EXPECT_GT(stored, 10);
  world.Step(30);
  // A whole second in the background must not move the player past the stored frame.
  EXPECT_EQ(wrapper.videoPlayer->frame(), stored);
  world.SetFocus(true);
  world.Step(4);
  EXPECT_FALSE(wrapper.waitingForResume);
  EXPECT_EQ(wrapper.videoPlayer->playbackSpeed, 1.0f);
  // Four steps after the return can advance the clip by four frames at most, which sets the
  // tolerance.
  EXPECT_NEAR(static_cast<double>(wrapper.videoPlayer->frame()), static_cast<double>(stored), 4.0);
}

}  // namespace
}  // namespace Roadmoor

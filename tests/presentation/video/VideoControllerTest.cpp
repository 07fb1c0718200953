/*
 * Drives a video controller through its states in a headless world, using small clips from the
 * test content. Tests start, abort, pause or resume playback and step the world; the callbacks
 * append their names to one shared list, so comparing that list checks both which callbacks ran
 * and in what order. Since the controller's state is a pointer to a member function, a test can
 * wait for a state by comparing pointers. The number of live render textures, taken once after
 * setup, shows whether a playback released what it created.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/data/Content.h"
#include "engine/data/EngineTypes.h"
#include "engine/render/RenderTexture.h"
#include "engine/testing/AddBeforeWaking.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoTypes.h"
#include "presentation/video/VideoController.h"

namespace Roadmoor {
namespace {

// A controller showing its video on a canvas image; content holds a one-second clip of 30
// frames ("Clip"), one with a frame rate of 0 ("Broken"), one cut off ("CutOff") and one
// whose frame count is text ("Wordy").
class VideoControllerTest : public ::testing::Test {
 protected:
  VideoControllerTest() {
    engine::RegisterEngineTypes();
    engine::RegisterVideoTypes();
    engine::Node& node = w.CreateNode("Video");
    node.AddComponent<engine::VideoPlayer>();
    // The settings are filled in before the component wakes, and the controller joins the node
    // after the player and the settings are there.
    settings = &engine::testing::AddBeforeWaking<VideoPlayerSettings>(node, [this](VideoPlayerSettings& s) {
      s.renderMethod = VideoPlayerSettings::VideoRenderMethod::UI;
      s.imageMethodRoot = &w.CreateNode("ImageRoot");
      s.cutsceneImage =
          &engine::Node::Create("Image", s.imageMethodRoot.Get()).AddComponent<engine::RawImage>();
      s.quadMethodRoot = &w.CreateNode("QuadRoot");
      s.background = &w.CreateWith<engine::RawImage>("Background");
    });
    controller = &node.AddComponent<VideoController>();
    // Registered once for the whole test, so "finished" lands in the same list as the callbacks
    // passed to single calls, and their relative order can be checked.
    controller->onFinished += engine::Delegate<void()>([this] { events.push_back("finished"); });
    texturesBefore = engine::RenderTexture::aliveCount();
  }

  std::function<void()> Note(std::string what) {
    // The name is copied into the callback, which may run many frames after the argument is gone.
    return [this, what] { events.push_back(what); };
  }
  // Steps until the controller is in `step` (at most 120 frames).
  bool StepUntil(VideoController::StateStep step) {
    // The state is compared before the first step, so a controller already there returns true
    // without a frame passing.
    for (int i = 0; i < 120 && controller->state != step; ++i) w.Step();
    return controller->state == step;
  }
  // Starts the clip and steps until its first frames show.
  void PlayClip(const std::string& started = "started") {
    // Waits for the start callback and not for StatePlaying, which is reached before a frame has
    // been shown. The list must be empty on entry, or the loop ends at once. A failed assertion
    // here leaves this helper but not the calling test.
    controller->StartPlay("Clip", Note(started));
    for (int i = 0; i < 10 && events.empty(); ++i) w.Step();
    ASSERT_EQ(events, std::vector<std::string>{started});
    events.clear();
  }
  // The image is a child of the root, and activeSelf reads each node's own flag. The two can
  // therefore differ, as when the renderer is kept alive with its image hidden.
  bool ImageShown() const { return settings->cutsceneImage->node().activeSelf(); }
  bool RendererShown() const { return settings->imageMethodRoot->activeSelf(); }

  // Declared before the content, whose initializer uses its world; members are built in this order
  // and destroyed in reverse.
  engine::testing::HeadlessWorld w;
  engine::Content content{w.world(), ROADMOOR_TEST_DATA_DIR "/video/content"};
  VideoPlayerSettings* settings = nullptr;
  VideoController* controller = nullptr;
  std::vector<std::string> events;
  int texturesBefore = 0;
};

TEST_F(VideoControllerTest, AVideoPlaysThroughWithItsProgressInRangeAndStops) {
  EXPECT_FALSE(ImageShown());
  controller->StartPlay("Clip", Note("started"));
  EXPECT_EQ(controller->videoPlayer->moviePath, "Videos/Clip_low");
  EXPECT_TRUE(controller->enabled());
  float last = 0.0f;
  int frames = 0;
  for (; !controller->IsIdle() && frames < 120; ++frames) {
    w.Step();
    const float progress = controller->ProgressValue();
    EXPECT_GE(progress, 0.0f);
    EXPECT_LE(progress, 1.0f);
    if (!controller->videoPlayer->IsVideoPlaying()) continue;  // the end, stopped in the next step
    // Progress may only grow while the video plays. The check comes after the test for playing
    // because progress drops back to 0 once the video is stopped.
    EXPECT_GE(progress, last);
    // The start callback and the image wait for a decoded frame past the first.
    EXPECT_EQ(!events.empty(), progress > 0.0f) << frames;
    EXPECT_EQ(ImageShown(), progress > 0.0f) << frames;
    last = progress;
  }
  EXPECT_NEAR(frames, 76, 2);  // 72 frames of a one-second clip, then the steps around it
  EXPECT_EQ(events, (std::vector<std::string>{"started", "finished"}));
  EXPECT_EQ(controller->ProgressValue(), 0.0f);
  EXPECT_FALSE(controller->videoPlayer->moviePath);
  EXPECT_FALSE(settings->CutsceneMaterial()->mainTexture);
  EXPECT_FALSE(settings->cutsceneImage->material);
  EXPECT_EQ(engine::RenderTexture::aliveCount(), texturesBefore);
  // Becoming idle and switching off are separate steps: the textures are already released, but it
  // takes one more update to disable the controller and hide the renderer.
  w.Step();
  EXPECT_FALSE(controller->enabled());
  EXPECT_FALSE(RendererShown());
}

TEST_F(VideoControllerTest, AbortCallsBackBeforeItReturnsFromEveryState) {
  struct Case {
    const char* name;
    int framesAfterStart;  // -1: never started
    std::vector<std::string> events;
  };
  // The same controller serves all rows, so each abort must leave it ready for the next start. The
  // idle row has no "finished", as nothing was playing; in the others the abort callback comes
  // first.
  for (const Case& c : {Case{"idle", -1, {"aborted"}},
                        Case{"waiting till prepared, of a missing video", 0, {"aborted", "finished"}},
                        Case{"playing", 4, {"aborted", "finished"}}}) {
    SCOPED_TRACE(c.name);
    events.clear();
    if (c.framesAfterStart >= 0) {
      controller->StartPlay(c.framesAfterStart == 0 ? "Missing" : "Clip", {});
      // One step for the missing video, which is still waiting at that point, and five for the
      // clip. The empty start callback keeps "started" out of the list.
      w.Step(c.framesAfterStart + 1);
    }
    controller->AbortPlaying(Note("aborted"));
    EXPECT_EQ(events, c.events);
    EXPECT_TRUE(controller->IsIdle());
    EXPECT_FALSE(controller->abortPlaying);
    EXPECT_EQ(engine::RenderTexture::aliveCount(), texturesBefore);
  }
  EXPECT_EQ(w.log().Count(engine::LogLevel::Error), 1);  // the missing video
}

// A video still preparing cannot stop within the call: the abort stays pending, a second one
// takes over its callback, and the stop comes through the ordinary steps.
TEST_F(VideoControllerTest, APendingAbortIsReplacedAndCompletesInALaterFrame) {
  controller->StartPlay("Clip", Note("started"));
  w.Step();
  ASSERT_EQ(controller->state, &VideoController::StateWaitTillPrepared);
  // The call runs 16 updates of the controller itself, but no world step passes in between, so the
  // player cannot finish preparing and the state cannot move on.
  controller->AbortPlaying(Note("first"));
  EXPECT_TRUE(
      w.log().Contains("[VideoController] Something went horribly wrong! 16 updates ran while aborting "
                       "video playback, but abort was not successful."));
  controller->AbortPlaying(Note("second"));
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(StepUntil(&VideoController::StateIdle));
  // The replaced callback never runs, and neither does "started": the abort takes effect before a
  // frame is shown.
  EXPECT_EQ(events, (std::vector<std::string>{"second", "finished"}));
}

TEST_F(VideoControllerTest, StartPlayDuringAPlaybackStopsItAndPreparesTheNewOneWithinTheCall) {
  struct Case {
    const char* name;
    bool oldShowedAFrame;
    std::vector<std::string> withinTheCall;
  };
  // When the old video has already shown a frame, the new callback runs inside the call, ahead of
  // the old one's "finished", and does not come again in the eight steps after it. Otherwise it
  // waits for the new clip's frames.
  for (const Case& c : {Case{"after its first frames", true, {"new started", "finished"}},
                        Case{"before its first frames", false, {"finished"}}}) {
    SCOPED_TRACE(c.name);
    if (c.oldShowedAFrame) {
      PlayClip();
    } else {
      controller->StartPlay("Clip", Note("old started"));
      // Stops at the first moment of playing, before the start callback, which separates this row
      // from the one that uses PlayClip.
      ASSERT_TRUE(StepUntil(&VideoController::StatePlaying));
    }
    events.clear();
    controller->StartPlay("Clip", Note("new started"));
    EXPECT_EQ(events, c.withinTheCall);
    EXPECT_EQ(controller->state, &VideoController::StatePrepare);
    EXPECT_EQ(controller->videoPlayer->moviePath, "Videos/Clip_low");
    events.clear();
    w.Step(8);
    EXPECT_EQ(events,
              c.oldShowedAFrame ? std::vector<std::string>{} : std::vector<std::string>{"new started"});
    EXPECT_TRUE(controller->videoPlayer->IsVideoPlaying());
    // Brings the controller back to idle so that the next row starts without a playback to
    // replace.
    controller->AbortPlaying({});
  }
}

TEST_F(VideoControllerTest, AVideoAbortedWhilePausedIsNotResumed) {
  PlayClip();
  controller->OnPause();
  EXPECT_TRUE(controller->wasPlaying);
  EXPECT_FALSE(controller->enabled());
  EXPECT_FALSE(RendererShown());
  // Pausing has disabled the controller, so no frame would carry the abort out; it must complete
  // within the call. It must also undo what the pause remembered, or OnResume would start the
  // video again.
  controller->AbortPlaying(Note("aborted"));
  EXPECT_EQ(events, (std::vector<std::string>{"aborted", "finished"}));
  controller->OnResume();
  w.Step(3);
  EXPECT_TRUE(controller->IsIdle());
  EXPECT_FALSE(controller->videoPlayer->IsVideoPlaying());
  EXPECT_FALSE(controller->enabled());
  EXPECT_FALSE(RendererShown());
}

TEST_F(VideoControllerTest, PauseAndResumeHoldTheVideoWhereItWas) {
  PlayClip();
  controller->OnPause();
  const float held = controller->videoPlayer->Progress();
  w.Step(5);
  // Exact equality is intended: five frames pass while paused, and not even a part of one may
  // count.
  EXPECT_EQ(controller->videoPlayer->Progress(), held);
  controller->OnResume();
  EXPECT_TRUE(controller->enabled());
  EXPECT_TRUE(RendererShown());
  w.Step(2);
  EXPECT_GT(controller->ProgressValue(), held);
}

TEST_F(VideoControllerTest, AKeptRendererStaysShownAndTheControllerStepsOn) {
  controller->keepRendererAlive = true;
  PlayClip();
  ASSERT_TRUE(StepUntil(&VideoController::StateIdle));
  w.Step(3);
  EXPECT_TRUE(RendererShown());
  EXPECT_FALSE(ImageShown());
  // The controller stays enabled while the renderer is kept, because it has to notice in a later
  // update that the flag was dropped. One step is then enough to hide and disable.
  EXPECT_TRUE(controller->enabled());
  controller->keepRendererAlive = false;
  w.Step();
  EXPECT_FALSE(RendererShown());
  EXPECT_FALSE(controller->enabled());
}

// A video that cannot be prepared counts as finished: one clear line, no start callback,
// nothing left behind.
TEST_F(VideoControllerTest, AVideoThatCannotBePreparedEndsWithOneLine) {
  struct Case {
    const char* name;
    const char* line;
  };
  // A description the reader cannot read whole has the reader's line only; asked for again,
  // the damaged one (its frame count left at 0) is still no clip to play.
  for (const Case& c : {Case{"Missing", "Couldn't load cutscene file Videos/Missing_low"},
                        Case{"Broken", "the clip cannot be played: its frame rate is not above 0"},
                        Case{"CutOff", "CutOff_low.json: /: expected valid JSON"},
                        Case{"Wordy", "Wordy_low.json: /fields/frameCount: expected"},
                        Case{"Wordy", "the clip cannot be played: it has no frames"}}) {
    SCOPED_TRACE(c.name);
    events.clear();
    // Cleared for each row, so the count of one error below belongs to this video alone.
    w.log().Clear();
    controller->StartPlay(c.name, Note("started"));
    EXPECT_TRUE(StepUntil(&VideoController::StateIdle));
    EXPECT_EQ(events, std::vector<std::string>{"finished"});
    EXPECT_EQ(w.log().Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(w.log().Contains(c.line));
    EXPECT_EQ(engine::RenderTexture::aliveCount(), texturesBefore);
  }
}

TEST_F(VideoControllerTest, TheBackgroundIsTintedWhiteWithAPictureAndBlackWithout) {
  controller->SetBackground(std::make_shared<engine::Texture2D>());
  EXPECT_TRUE(settings->background->picture);
  // White leaves the picture's own colours as they are; with no picture the same area turns into
  // an opaque black backdrop.
  EXPECT_EQ(settings->background->color, (engine::Color{1, 1, 1, 1}));
  controller->DisableEverything();
  EXPECT_FALSE(settings->background->picture);
  EXPECT_EQ(settings->background->color, (engine::Color{0, 0, 0, 1}));
}

}  // namespace
}  // namespace Roadmoor

/*
 * Runs CutscenePuzzleController through timed, video and timeline parts, and checks when the
 * overlay appears, when a request for the next part is accepted and when the puzzle solves. The
 * fixture sets up the video and audio services and the director first; Make() then builds a
 * controller from a list of parts and starts it, which plays part 0 at once. A part that runs
 * shows as the event "Cutscene.<index>" in heard, the record that tells which parts were started.
 * NextCutscene() moves on, but is refused while currentlyStartingNextCutscene is set, which for a
 * video part lasts until the video has ended.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/SoundEventEmitter.h"
#include "engine/data/Content.h"
#include "engine/data/EngineTypes.h"
#include "engine/testing/AddBeforeWaking.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoTypes.h"
#include "interaction/RegisteredDirector.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/cameras/RegisteredCamera.h"
#include "presentation/audio/SoundService.h"
#include "presentation/audio/SoundService_EmitterConfig.h"
#include "presentation/audio/SoundService_EventConfig.h"
#include "presentation/video/VideoController.h"
#include "presentation/video/VideoService.h"
#include "puzzles/cutscene/CutscenePuzzleController.h"
#include "puzzles/cutscene/CutscenePuzzlePartController.h"
#include "tests/puzzles/CloseUpFixture.h"

namespace Roadmoor::testing {
namespace {

using ::testing::ElementsAre;
using Part = CutscenePuzzleController::CutscenePart;

// A ride with the video service's full-screen controller (content holds the one-second
// video "Part"), the registered director "SubtitleDirector", the audio service with the
// emitter "Voice", and the end overlay with its still image; frames of a tenth of a second.
class CutsceneTest : public CloseUpTest {
 protected:
  static constexpr double FRAME = 0.1;

  CutsceneTest() {
    engine::RegisterEngineTypes();
    engine::RegisterVideoTypes();
    // A fixed frame length makes the waiting times below a plain count of frames, independent of
    // the machine's speed.
    world.world().SetHeadlessStep(FRAME);
    engine::Node& videoNode = world.CreateNode("Video");
    videoNode.AddComponent<engine::VideoPlayer>();
    // The callback fills the settings before the component wakes, so waking finds its references
    // set instead of null.
    engine::testing::AddBeforeWaking<VideoPlayerSettings>(videoNode, [this](VideoPlayerSettings& s) {
      s.renderMethod = VideoPlayerSettings::VideoRenderMethod::UI;
      s.imageMethodRoot = &world.CreateNode("ImageRoot");
      s.cutsceneImage = &world.CreateNode("CutsceneImage", s.imageMethodRoot.Get()).AddComponent<engine::RawImage>();
      s.quadMethodRoot = &world.CreateNode("QuadRoot");
      s.background = &world.CreateWith<engine::RawImage>("Background");
    });
    video.fullscreenVideoController = &videoNode.AddComponent<VideoController>();
    locator.Register(video);

    sound._emitterConfig = std::make_shared<SoundService_EmitterConfig>();
    sound._eventConfig = std::make_shared<SoundService_EventConfig>();
    sound.softPauser._softPauseSnapshotEvent.clear();
    voice = &world.CreateNode("Voice", &sound.node()).AddComponent<engine::audio::SoundEventEmitter>();
    // Collects the emitters that exist at this moment, so "Voice" has to be created above it.
    sound.Emitters().AddEmittersFromHierarchy(sound.node());
    locator.Register(sound);

    engine::Node& directorNode = world.CreateNode("SubtitleDirector");
    // Kept inactive until playOnAwake is off; otherwise the director could start by itself and
    // blur which part set it going.
    directorNode.SetActive(false);
    playable = &directorNode.AddComponent<engine::PlayableDirector>();
    playable->playOnAwake = false;
    directorNode.AddComponent<RegisteredDirector>();
    directorNode.SetActive(true);

    overlay = &world.CreateWith<engine::RectTransform>("Overlay");
    // Hidden at first, so an overlay that is shown later is the controller's work.
    overlay->node().SetActive(false);
    still = &world.CreateNode("Still", &overlay->node()).AddComponent<engine::Image>();
    world.Step();  // the registry takes the director
    Listen({"Cutscene.0", "Cutscene.1", "Cutscene.2"});
  }

  // A nullopt in the list stands for an entry left empty. The node is inactive while the fields
  // are set, and the puzzle is started only after it has woken.
  CutscenePuzzleController& Make(std::vector<std::optional<Part>> parts, bool lastSolves = false) {
    engine::Node& node = world.CreateNode("Cutscenes");
    node.SetActive(false);
    auto& puzzle = node.AddComponent<CutscenePuzzleController>();
    puzzle.cutsceneParts = std::move(parts);
    puzzle.autoPlayFirstPart = true;
    puzzle.lastCutsceneSolvesPuzzle = lastSolves;
    puzzle.overlay = overlay;
    puzzle.stillImage = still;
    node.SetActive(true);
    puzzle.StartPuzzleSystem();
    return puzzle;
  }
  // Without a cutscene name there is no video to wait for, so the overlay is due the delay after
  // the part's start.
  static Part Timed(float delay, engine::TimelineAssetPtr timeline = nullptr) {
    Part part;
    part.additionalDelay = delay;
    part.timeline = std::move(timeline);
    return part;
  }
  // The video lasts one second and the delay runs from its end, so Video(0.5f) shows its overlay
  // about 1.5 seconds after the picture starts.
  static Part Video(float delay) {
    Part part;
    part.cutsceneName = "Part";
    part.additionalDelay = delay;
    return part;
  }
  // The half rounds to the nearest frame. 0.6 / 0.1 comes out just below 6 in floating point, and
  // a bare cast would cut it to 5 frames.
  void Seconds(double s) { world.Step(static_cast<int>(s / FRAME + 0.5)); }
  bool OverlayShown() const { return overlay->node().activeSelf(); }
  // 0 while the timeline is held and 1 while it runs; the director must have a graph with a root
  // by then.
  double RootSpeed() const { return playable->playableGraph().GetRootPlayable(0).GetSpeed(); }

  engine::Content content{world.world(), ROADMOOR_TEST_DATA_DIR "/cutscene/content"};
  VideoService& video = world.CreateWith<VideoService>("VideoService");
  SoundService& sound = world.CreateWith<SoundService>("Sound");
  engine::audio::SoundEventEmitter* voice = nullptr;
  engine::PlayableDirector* playable = nullptr;
  engine::RectTransform* overlay = nullptr;
  engine::Image* still = nullptr;
};

TEST_F(CutsceneTest, TwoPartsSolveAtTheNextRequestOrWithTheFlagAtTheLastOverlay) {
  for (const bool lastSolves : {false, true}) {
    SCOPED_TRACE(lastSolves);
    // The list is shared by both rounds, so the events of the first would otherwise be counted in
    // the second.
    heard.clear();
    CutscenePuzzleController& puzzle = Make({Timed(0.5f), Timed(0.5f)}, lastSolves);
    Seconds(0.6);
    EXPECT_TRUE(OverlayShown());
    // A request after the first overlay starts part 1. Its own overlay is due 0.5 seconds later,
    // within the 0.6 waited.
    puzzle.NextCutscene();
    Seconds(0.6);
    EXPECT_THAT(heard, ElementsAre("Cutscene.0", "Cutscene.1"));
    EXPECT_EQ(puzzle.IsPuzzleSolved(), lastSolves) << "at the second part's overlay";
    Seconds(2.0);
    EXPECT_EQ(puzzle.IsPuzzleSolved(), lastSolves) << "nothing asks for a next part";
    // Without the flag, asking past the last part is what solves. With it the puzzle is solved
    // already, and the same request must leave it so and send no third event.
    puzzle.NextCutscene();
    EXPECT_TRUE(puzzle.IsPuzzleSolved());
    EXPECT_FALSE(puzzle.isPuzzleRunning);
    EXPECT_FALSE(puzzle.currentlyStartingNextCutscene);
    EXPECT_EQ(heard.size(), 2u);
    // The step lets the destruction take effect before the next round builds its own controller.
    engine::Object::Destroy(&puzzle.node());
    world.Step();
  }
}

TEST_F(CutsceneTest, APartWithoutVideoShowsItsOverlayItsDelayAfterItsStart) {
  auto image = std::make_shared<engine::Sprite>();
  Part part = Timed(1.0f);
  part.finalStillImage = image;
  CutscenePuzzleController& puzzle = Make({part, Timed(0.0f)});
  // Nine frames, one short of the delay of 1.0; the two further frames below bring the total to
  // 1.1 seconds.
  Seconds(0.9);
  EXPECT_FALSE(OverlayShown());
  EXPECT_FALSE(puzzle.currentlyStartingNextCutscene) << "its video counts as ended at once";
  Seconds(0.2);
  EXPECT_TRUE(OverlayShown());
  EXPECT_EQ(still->sprite, image);
  EXPECT_TRUE(still->node().activeSelf());
  EXPECT_THAT(heard, ElementsAre("Cutscene.0"));
}

TEST_F(CutsceneTest, AVideoPartHidesTheLastOverlayAtItsFirstFramesAndEndsOnItsOverlay) {
  auto image = std::make_shared<engine::Sprite>();
  Part first = Timed(0.0f);
  first.finalStillImage = image;
  CutscenePuzzleController& puzzle = Make({first, Video(0.5f)});
  world.Step(2);
  ASSERT_TRUE(OverlayShown());
  puzzle.NextCutscene();
  puzzle.NextCutscene();  // refused: the video has not ended
  // The old overlay stays until the video has a picture, and how many frames that takes is not
  // fixed. The loop waits for it but gives up after ten.
  for (int i = 0; i < 10 && OverlayShown(); ++i) world.Step();
  EXPECT_FALSE(OverlayShown()) << "cleaned up when the video shows";
  EXPECT_EQ(still->sprite, nullptr);
  EXPECT_TRUE(puzzle.currentlyStartingNextCutscene);
  // Covers the one-second video with a margin that stays below its end plus the 0.5 delay, so the
  // end of the video and the overlay can be told apart.
  Seconds(1.2);
  EXPECT_FALSE(puzzle.currentlyStartingNextCutscene) << "the video ended";
  Seconds(0.6);
  EXPECT_TRUE(OverlayShown());
  EXPECT_EQ(video.fullscreenVideoController->onFinished.ListenerCount(), 0u) << "the overlay stops listening";
  // Two requests in a row gave one part: an accepted second one would have gone past the last
  // part.
  EXPECT_THAT(heard, ElementsAre("Cutscene.0", "Cutscene.1"));
}

TEST_F(CutsceneTest, AnOverlayStillPendingIsCancelledByTheNextPart) {
  CutscenePuzzleController& puzzle = Make({Timed(1.0f), Video(2.0f)});
  // Half way through the delay, so the first part's overlay is still waiting when the next part is
  // asked for.
  Seconds(0.5);
  puzzle.NextCutscene();  // the first part has no video to wait for: accepted
  // Now 1.5 seconds after the start, past the 1.0 at which the first overlay would have come up.
  Seconds(1.0);
  EXPECT_FALSE(OverlayShown()) << "the first part's overlay does not show over the second's video";
  // The second overlay is due one second of video plus two of delay after the request; four
  // seconds have passed by the check, which leaves room for the video to get going.
  Seconds(3.0);
  EXPECT_TRUE(OverlayShown());
}

TEST_F(CutsceneTest, AButtonAndACompanionInTheSameWindowStartOnePart) {
  // The third part is there to betray a second accepted request: it would put "Cutscene.2" into
  // the record.
  CutscenePuzzleController& puzzle = Make({Timed(0.0f), Video(0.0f), Timed(0.0f)});
  world.Step(2);
  ASSERT_TRUE(OverlayShown());
  engine::Node& companionNode = world.CreateNode("Companion");
  auto& companion = companionNode.AddComponent<CutscenePuzzlePartController>();
  companion.animator = &companionNode.AddComponent<engine::Animator>();
  companion.triggerName = "Wave";
  companion.waitForAnim = 0.3f;
  companion.controller = &puzzle;
  companion.Trigger();
  Seconds(0.1);
  puzzle.NextCutscene();  // the button: the video part starts
  // The companion's 0.3 seconds run from its trigger, 0.1 before the button. They end inside the
  // second part's one-second video, when a request is refused.
  Seconds(0.4);
  EXPECT_THAT(heard, ElementsAre("Cutscene.0", "Cutscene.1")) << "the companion asked while the video started";
  // The wait step takes itself off the update list once it has asked, so the refused request is
  // not repeated.
  EXPECT_FALSE(hub.onUpdate.Contains(UpdateAction(&companion, &CutscenePuzzlePartController::WaitStep)));
}

TEST_F(CutsceneTest, ARequestAfterTheSolveGivesNoCameraBackTwice) {
  auto& cameras = world.CreateWith<CameraManager>("Cameras");
  GameManager::Instance()->cameraManager = &cameras;
  for (const char* name : {"Player Camera", "CutsceneUICamera"}) {
    engine::Node& node = world.CreateNode(name);
    node.AddComponent<engine::Camera>();
    node.AddComponent<RegisteredCamera>();
  }
  // Cameras register in their first frame, so they can be named as the main camera only after this
  // step.
  world.Step();
  cameras.SetMainCamera("Player Camera", false);
  CutscenePuzzleController& puzzle = Make({Timed(0.0f)}, true);
  EXPECT_EQ(cameras.MainCameraStack().size(), 1u) << "the cutscene camera";
  world.Step(2);
  ASSERT_TRUE(puzzle.IsPuzzleSolved());
  EXPECT_TRUE(cameras.MainCameraStack().empty());
  // The puzzle's camera has already been taken off the stack. The request must not take another,
  // so both the stack and the main camera are checked again.
  puzzle.NextCutscene();
  EXPECT_TRUE(cameras.MainCameraStack().empty());
  EXPECT_EQ(cameras.RegisteredMainCamera()->node().name(), "Player Camera");
}

TEST_F(CutsceneTest, AnEmptyEntrySolves) {
  // The empty entry is met inside StartPuzzleSystem(), so the puzzle is solved before a frame
  // passes, the index stays at 0 and the timed part behind it is not reached.
  CutscenePuzzleController& puzzle = Make({std::nullopt, Timed(0.0f)});
  EXPECT_TRUE(puzzle.IsPuzzleSolved());
  EXPECT_EQ(puzzle.currentIndex, 0);
  world.Step();
  EXPECT_TRUE(heard.empty());
}

TEST_F(CutsceneTest, APauseHoldsThePartsTimelineButNotOneAVideoOnlyPartDidNotStart) {
  // Ten seconds long, so that it does not run out during the test and change the speed by itself.
  auto talk = std::make_shared<engine::TimelineAsset>("Talk", 10.0);
  CutscenePuzzleController& puzzle = Make({Timed(0.0f, talk), Video(0.0f)});
  world.Step();
  ASSERT_TRUE(puzzle.CanPauseResume());
  puzzle.OnPause();
  EXPECT_EQ(RootSpeed(), 0.0);
  puzzle.OnResume();
  EXPECT_EQ(RootSpeed(), 1.0);

  // The director goes on with "Talk" from the first part. Its speed therefore shows whether a
  // pause reaches a timeline that the current part does not own.
  puzzle.NextCutscene();
  world.Step();
  EXPECT_FALSE(puzzle.CanPauseResume()) << "the video part has no timeline";
  puzzle.OnPause();
  EXPECT_EQ(RootSpeed(), 1.0) << "the director's timeline is left to the director";
}

TEST_F(CutsceneTest, ASoundIsAnEventPathOrASpeechKeyAndNeedsItsEmitter) {
  using Handler = CutscenePuzzleController::AudioEventHandler;
  struct Case {
    Handler handler;
    std::string played;  // on "Voice"
  };
  // A name that begins with "event:" is played as it stands, while another is taken as a speech
  // key and gets "event:/VO/" in front. The third case names an emitter that is not registered, so
  // "Voice" must stay untouched.
  for (const Case& c : {Case{{"event:/x", "Voice"}, "event:/x"}, Case{{"Ride1/Hello", "Voice"}, "event:/VO/Ride1/Hello"},
                        Case{{"event:/y", "Nobody"}, ""}}) {
    SCOPED_TRACE(c.handler.eventName);
    // Emptied before the call, or the path of the previous case would still stand there when
    // nothing is played.
    voice->eventPath.clear();
    c.handler.Execute(sound);
    EXPECT_EQ(voice->eventPath, c.played);
  }
}

TEST_F(CutsceneTest, AMissingVideoIsOneErrorAndThePartStillReachesItsOverlay) {
  Part part = Video(0.5f);
  part.cutsceneName = "Missing";
  // Set-up may already have logged errors, so the one from the missing video is counted against
  // this baseline.
  const int errors = world.log().Count(engine::LogLevel::Error);
  Make({part});
  Seconds(0.5);
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), errors + 1);
  // 1.1 seconds in total, which is past the part's delay of 0.5: a video that cannot be found
  // counts as ended.
  Seconds(0.6);
  EXPECT_TRUE(OverlayShown());
}

}  // namespace
}  // namespace Roadmoor::testing

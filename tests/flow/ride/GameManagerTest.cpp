/*
 * Takes a loaded ride scene through its start, its way back to the main menu and its quit, and
 * checks interaction muting on a ride root built in code. The ride tests begin with LoadRide, then
 * read the order of start and take-down from the fixture's trace and count loads through the scene
 * service's events. The muting tests load no scene: they replay short lists of calls and look at
 * the mute stack and the crosshair afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/data/SceneManager.h"
#include "engine/render/RenderTexture.h"
#include "engine/testing/IsLoaded.h"
#include "engine/timeline/PlayableDirector.h"
#include "interaction/RegisteredAnimateable.h"
#include "interaction/RegisteredDirector.h"
#include "interaction/RegisteredTransform.h"
#include "tests/flow/ride/RideFixture.h"

namespace Roadmoor::testing {
namespace {

using ::testing::ElementsAre;

using engine::testing::IsLoaded;

// Counts started loads from before LoadRide, so the ride's own load is 1 and the one that leaves
// the ride makes it 2.
class RideRootTest : public RideFixture {
 protected:
  RideRootTest() {
    scenes.onStart += engine::Delegate<void()>([this] { ++loadsStarted; });
  }
  int loadsStarted = 0;
};

TEST_F(RideRootTest, TheRideScenesFirstFrameRunsTheStartOrder) {
  LoadRide();
  // The exact words matter: "ui" means the registry was already installed, and plain "cars" means
  // the car manager was initialised before it joined the pause model. Either order reversed would
  // record a longer text.
  EXPECT_THAT(recorded, ElementsAre("ui", "cameras", "cars"));
  EXPECT_TRUE(root().isRideRunning);
  EXPECT_FALSE(root().isAbortingRide);
  EXPECT_EQ(root().environmentManager.initialEnvironment, "Dusk");
  EXPECT_TRUE(pause().IsRegistered(root().CarManager(), PauseManager::PauseMode::HardPause));
  EXPECT_TRUE(pause().IsRegistered(NarrativeSystemUpdater::Instance(), PauseManager::PauseMode::All));
  EXPECT_TRUE(pause().IsRegistered(&videoController, PauseManager::PauseMode::All));
  // Sound joins as two separate objects, one for each pause mode, where the video and the
  // narrative updater join once for all modes.
  EXPECT_TRUE(pause().IsRegistered(&sound.softPauser, PauseManager::PauseMode::SoftPause));
  EXPECT_TRUE(pause().IsRegistered(&sound.hardPauser, PauseManager::PauseMode::HardPause));
  EXPECT_EQ(RideRoot::NarrativeHub(), root().NarrativeSystemManager());
  EXPECT_EQ(RideRoot::CurrentRideSerializationName(), "Ride");
  EXPECT_EQ(w.log().Count(engine::LogLevel::Error), 0);
}

// The ride root's own scene wakes before the root's first frame installs the registry: its
// registered objects join the registry then, in the order they woke, pausable ones the pause
// model too.
TEST_F(RideRootTest, ObjectsOfTheRideRootsSceneThatWakeFirstAreRegisteredInItsFirstFrame) {
  LoadRide();
  std::vector<std::string> transforms;
  for (const auto& t : *GameManager::GetEnumerableAssets<RegisteredTransform>()) transforms.push_back(t->node().name());
  EXPECT_THAT(transforms, ElementsAre("Seat", "Dashboard"));
  const auto fan = GameManager::FindAsset<RegisteredAnimateable>("Fan");
  ASSERT_TRUE(fan);
  EXPECT_TRUE(pause().IsRegistered(fan.Get(), PauseManager::PauseMode::All));
  EXPECT_EQ(w.log().Count(engine::LogLevel::Error), 0);
}

// The pause menu's abort: the subtitle cutscene and the video stop first, the clean-up runs
// once although the quit after it reaches it again, and the ride root comes down when the
// main menu has loaded.
// A cutscene video that cannot be prepared holds nothing: going back to the main menu
// still leaves within the call, and its render texture is gone.
TEST_F(RideRootTest, BackToMainMenuLeavesWhileAMissingVideoIsStarting) {
  LoadRide();
  // Taken before the video starts, so an equal count at the end means that any texture made for it
  // has been released.
  const int textures = engine::RenderTexture::aliveCount();
  videoController.StartPlay("x", {});
  w.Step();
  root().BackToMainMenu();
  EXPECT_TRUE(w.log().Contains("Couldn't load cutscene file Videos/x_low"));
  EXPECT_TRUE(videoController.IsIdle());
  EXPECT_FALSE(root().isRideRunning);
  EXPECT_EQ(engine::RenderTexture::aliveCount(), textures);
}

TEST_F(RideRootTest, BackToMainMenuAbortsTheSubtitlesAndLeavesOnce) {
  LoadRide();
  engine::Node& directorNode = engine::Node::Create("SubtitleDirector");
  auto& timeline = engine::Node::Create("Timeline", &directorNode).AddComponent<engine::PlayableDirector>();
  auto& subtitles = directorNode.AddComponent<RegisteredDirector>();
  // With a length of 60 the cutscene is nowhere near its end when the abort comes, so finding it
  // stopped below is the abort's doing.
  subtitles.PlayCutscene(std::make_shared<engine::TimelineAsset>("Subtitles", 60.0),
                         engine::Delegate<void()>([] {}));
  PlayVideo();
  // Sets a sound going on the pause snapshot's emitter; without it the empty list of playing
  // sounds below would prove less.
  pauseSnapshot.eventPath = "event:/Ambience/Road";
  pauseSnapshot.Play();
  int quitRide = 0;
  // The event is static and outlives the ride root, while this handler refers to a local counter.
  // The clean-up has to empty the event, which is checked further down.
  GameManager::OnQuitRide += engine::Delegate<void()>([&quitRide] { ++quitRide; });

  root().BackToMainMenu();
  EXPECT_FALSE(subtitles.isPlaying);
  EXPECT_FALSE(timeline.state() == engine::PlayState::Playing);
  EXPECT_TRUE(videoController.IsIdle());
  EXPECT_FALSE(videoController.enabled());
  EXPECT_FALSE(VideoRendererShown());
  EXPECT_TRUE(PlayingSounds().empty());
  EXPECT_TRUE(root().isAbortingRide);
  EXPECT_FALSE(root().isRideRunning);
  EXPECT_TRUE(scenes.waitForSceneActivationHandler.waitForActivation);
  EXPECT_EQ(loadsStarted, 2);

  // A second clean-up must change nothing: the quit handler stays at one call and no third load
  // starts.
  root().CleanUpRide();
  EXPECT_EQ(quitRide, 1);
  EXPECT_EQ(loadsStarted, 2);
  EXPECT_TRUE(GameManager::OnQuitRide.empty());

  // Drops the start entries, so that only the take-down is compared. The 2 on the next line is a
  // total, the ride's load plus the menu's, not two more.
  recorded.clear();
  ASSERT_TRUE(StepUntilFinished(2));
  EXPECT_TRUE(IsLoaded("Scenes/Menu.json"));
  EXPECT_FALSE(IsLoaded("Scenes/Ride.json"));
  EXPECT_FALSE(GameManager::IsInstantiated());
  EXPECT_THAT(recorded, ElementsAre("ui down", "cameras down"));
  EXPECT_EQ(finished, 2);
}

TEST_F(RideRootTest, LeavingAHardPausedRideLeavesNothingPaused) {
  LoadRide();
  ASSERT_TRUE(pause().EnterPause(PauseManager::PauseMode::HardPause));
  root().BackToMainMenu();
  recorded.clear();
  ASSERT_TRUE(StepUntilFinished(2));
  // Had the pause still been on when the user interface came down, the first entry would read "ui
  // down while paused". The pause must therefore end before the take-down.
  EXPECT_THAT(recorded, ElementsAre("ui down", "cameras down"));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(RideBusPaused());
}

TEST_F(RideRootTest, QuitGameCleansUpAndQuits) {
  LoadRide();
  root().QuitGame();
  EXPECT_TRUE(root().isAbortingRide);
  // Quitting starts a second load as well, through the same clean-up; the quit request itself is
  // looked for one step later.
  EXPECT_EQ(loadsStarted, 2);
  w.Step();
  EXPECT_TRUE(w.world().quitRequested());
}

// The mute stack and the crosshair, on a ride root built in code.
class InteractionMuteTest : public ::testing::Test {
 protected:
  enum Op { Mute, Unmute, MuteAndHide, UnmuteAndShow, GraphMute, GraphUnmute };
  struct Case {
    const char* name;
    std::vector<Op> ops;
    bool enabled;
    // Counts a bottom entry that is there without any mute, so the size is one more than the mutes
    // still open.
    std::size_t stackSize;
    bool crosshairVisible;
  };

  void Run(const std::vector<Op>& ops) {
    for (Op op : ops) {
      switch (op) {
        case Mute:
          root.MuteInteractions();
          break;
        case Unmute:
          root.UnmuteInteractions();
          break;
        case MuteAndHide:
          root.MuteInteractionsAndHideCrosshair();
          break;
        case UnmuteAndShow:
          root.UnmuteInteractionsAndShowCrosshair();
          break;
        case GraphMute:
          root.MuteInteractionsFromGraph();
          break;
        case GraphUnmute:
          root.UnmuteInteractionsFromGraph();
          break;
      }
    }
  }

  // Declared first because the two managers below are created in this world, and members are built
  // in order of declaration.
  engine::testing::HeadlessWorld w;
  UIManager& ui = w.CreateWith<UIManager>("UI");
  GameManager& root = w.CreateWith<GameManager>("GameManager");
};

// Plain mutes nest: mute, mute, unmute takes the stack 1, 2, 3, 2. The graph's mute is held once
// however often it is called: two graph mutes reach 2, and one graph unmute returns to 1. Surplus
// unmutes stop at 1.
TEST_F(InteractionMuteTest, MutesNestAndTheGraphsMuteCountsOnce) {
  root.uiManager = &ui;
  const Case cases[] = {
      {"mute, mute, unmute", {Mute, Mute, Unmute}, false, 2, true},
      {"surplus unmutes do nothing", {Mute, Unmute, Unmute, Unmute}, true, 1, true},
      {"graph mutes twice, unmutes once", {GraphMute, GraphMute, GraphUnmute}, true, 1, true},
      {"graph unmute without a graph mute", {Mute, GraphUnmute}, false, 2, false},
      {"pause during a cutscene", {MuteAndHide, MuteAndHide, UnmuteAndShow}, false, 2, false},
      {"the cutscene ends after the pause",
       {MuteAndHide, MuteAndHide, UnmuteAndShow, UnmuteAndShow},
       true,
       1,
       true},
      {"graph mute under a pause", {GraphMute, MuteAndHide, GraphUnmute}, false, 2, false},
  };
  // A plain mute leaves the crosshair up, as the first case shows. A graph unmute leaves it hidden
  // while another mute is open, which is why the fourth and last cases end with it hidden at a
  // stack of 2.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one root and one user interface, so each starts from a fresh stack and a
    // visible crosshair.
    root.globalInteractableState = {};
    ui.ManagedCrosshair().Display();
    Run(c.ops);
    EXPECT_EQ(root.globalIsInteractablesEnabled(), c.enabled);
    EXPECT_EQ(root.globalInteractableState.areInteractionsGloballyEnabled.size(), c.stackSize);
    EXPECT_EQ(ui.ManagedCrosshair().IsVisible(), c.crosshairVisible);
  }
}

// The root's uiManager is left unset here: the crosshair calls must cope with that, and the mute
// must still take effect.
TEST_F(InteractionMuteTest, WithoutAUserInterfaceOnlyTheMuteChanges) {
  root.MuteInteractionsAndHideCrosshair();
  root.ChangeCrosshair(UI::UICrosshairController::CrosshairGraphic::Scarecrow);
  EXPECT_FALSE(root.globalIsInteractablesEnabled());
}

}  // namespace
}  // namespace Roadmoor::testing

/*
 * Sends the ride's pause manager pause requests and focus changes, and checks what each mode stops
 * and that all of it runs again afterwards. SetUp loads a ride with a car, sounds, a playing video
 * and two tick counters, so that a pause has something visible to act on. ExpectNothingPaused() is
 * the common end state which most tests return to. The last test builds its own fixture, because
 * it has to act while a scene set is still loading.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "interaction/RegisteredAssetBase.h"
#include "tests/flow/ride/RideFixture.h"
#include "tests/ride/CarTestSupport.h"

namespace Roadmoor::testing {
namespace {

using Mode = PauseManager::PauseMode;

// A registered scene object that can be paused: it joins the pause model as it registers.
class PausableProp : public RegisteredAssetBase<PausableProp>, public IPausable {
 public:
  void OnPause() override { ++paused; }
  void OnResume() override { ++resumed; }
  int paused = 0;
  int resumed = 0;
};

// Keeps one counter on the general update hub and one on the narrative hub: the first must go on
// during a pause, the second must stand still.
class PauseTest : public RideFixture {
 protected:
  void SetUp() override {
    LoadRide();
    Spline& road = roads.Straight("Road", Vector3(0), Vector3(0, 0, 10), 20);
    car = roads.SpawnCar("Car", Roads::Config(), &Roads::Mark(Roads::At(road, 0), "Start"));
    // Each pauser gets its own snapshot name, so the list of playing sounds tells which of the two
    // is active.
    sound.hardPauser._hardPauseSnapshotEvent = "snapshot:/HardPause";
    sound.softPauser._softPauseSnapshotEvent = "snapshot:/SoftPause";
    // The video has to be playing before a pause, or there would be nothing to stop, remember in
    // wasPlaying and start again.
    PlayVideo();
    updateManager.onUpdate.Add(UpdateAction([this] { ++generalTicks; }));
    NarrativeSystemUpdater::Instance()->onUpdate.Add(UpdateAction([this] { ++narrativeTicks; }));
  }

  // Nothing is left paused once every pause has ended.
  void ExpectNothingPaused() {
    EXPECT_FALSE(pause().IsPaused());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(RideBusPaused());
    EXPECT_TRUE(PlayingSounds().empty());
    EXPECT_EQ(car.spline->CurrentPlayState(), CarSplineController::PlayState::Playing);
    EXPECT_TRUE(NarrativeSystemUpdater::Instance()->enabled());
    EXPECT_TRUE(updateManager.enabled());
    EXPECT_TRUE(root().globalIsInteractablesEnabled());
    // One entry is the resting state. A pause that left its own entry behind would make it two,
    // even if interactions happened to read as enabled.
    EXPECT_EQ(root().globalInteractableState.areInteractionsGloballyEnabled.size(), 1u);
    EXPECT_TRUE(root().UIManager()->ManagedCrosshair().IsVisible());
    EXPECT_TRUE(videoController.videoPlayer->IsVideoPlaying());
    EXPECT_FALSE(videoController.wasPlaying);
  }

  // Needs w from the base class, which is constructed before this member.
  Roads roads{w};
  Roads::Car car{};
  int generalTicks = 0;
  int narrativeTicks = 0;
};

TEST_F(PauseTest, HardPauseStopsEverythingSoftPauseOnlyTheNarrativeAndTheSound) {
  struct Case {
    Mode mode;
    float timeScale;
    bool carsHeld;
    bool busesPaused;
    const char* snapshot;
  };
  // Mode::All is not the strongest mode. It holds only what each pause holds, namely the
  // narrative, the interactions, the crosshair and the video, while time, cars and sound stay
  // untouched.
  for (const Case c : {Case{Mode::HardPause, 0.0f, true, true, "snapshot:/HardPause"},
                       Case{Mode::SoftPause, 1.0f, false, false, "snapshot:/SoftPause"},
                       Case{Mode::All, 1.0f, false, false, nullptr}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    ASSERT_TRUE(pause().EnterPause(c.mode));
    // Cleared after the pause has begun, so that only the three paused frames are counted.
    generalTicks = narrativeTicks = 0;
    w.Step(3);
    EXPECT_EQ(pause().CurrentPauseMode(), c.mode);
    EXPECT_EQ(engine::Time::timeScale(), c.timeScale);
    EXPECT_EQ(car.spline->CurrentPlayState(),
              c.carsHeld ? CarSplineController::PlayState::Paused : CarSplineController::PlayState::Playing);
    EXPECT_EQ(RideBusPaused(), c.busesPaused);
    if (c.snapshot) {
      EXPECT_EQ(PlayingSounds(), std::vector<std::string>{c.snapshot});
    } else {
      EXPECT_TRUE(PlayingSounds().empty());
    }
    EXPECT_EQ(narrativeTicks, 0);
    // Three frames give three ticks even in a hard pause: time scale 0 stops game time, not the
    // frames or the general hub.
    EXPECT_EQ(generalTicks, 3);
    EXPECT_FALSE(root().globalIsInteractablesEnabled());
    EXPECT_FALSE(root().UIManager()->ManagedCrosshair().IsVisible());
    EXPECT_TRUE(videoController.wasPlaying);
    EXPECT_FALSE(VideoRendererShown());

    ASSERT_TRUE(pause().ExitPause());
    w.Step();
    EXPECT_EQ(narrativeTicks, 1);
    ExpectNothingPaused();
  }
}

TEST_F(PauseTest, APauseIsNeverSwitchedAndNoneResumes) {
  EXPECT_FALSE(pause().ExitPause());
  // With nothing paused, None has nothing to resume and is refused. Further down the same call
  // ends a soft pause and succeeds, which leaves nothing for ExitPause().
  EXPECT_FALSE(pause().EnterPause(Mode::None));
  EXPECT_TRUE(pause().EnterPause(Mode::SoftPause));
  EXPECT_FALSE(pause().EnterPause(Mode::HardPause));
  EXPECT_EQ(pause().CurrentPauseMode(), Mode::SoftPause);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(pause().EnterPause(Mode::None));
  EXPECT_FALSE(pause().ExitPause());
  ExpectNothingPaused();
}

// Any order and nesting of pause requests and focus changes ends with nothing paused.
TEST_F(PauseTest, EverySequenceEndsWithNothingPaused) {
  enum Op { Hard, Soft, All, None, Exit, FocusLost, FocusGained };
  const std::vector<std::vector<Op>> sequences = {
      {Hard, Exit},
      {Soft, Hard, All, Exit},
      {All, All, None},
      {Hard, Hard, Exit, Exit, Soft},
      {FocusLost, Soft, FocusGained},
      {Soft, FocusLost, FocusGained, FocusLost},
      {FocusLost, FocusLost, Exit, FocusGained},
      {All, FocusLost, None, Hard, FocusGained, Soft},
  };
  // The sequences run one after another in the same ride, so anything left over from one would
  // also disturb the next.
  for (std::size_t i = 0; i < sequences.size(); ++i) {
    SCOPED_TRACE(i);
    for (Op op : sequences[i]) {
      switch (op) {
        case Hard:
          pause().EnterPause(Mode::HardPause);
          break;
        case Soft:
          pause().EnterPause(Mode::SoftPause);
          break;
        case All:
          pause().EnterPause(Mode::All);
          break;
        case None:
          pause().EnterPause(Mode::None);
          break;
        case Exit:
          pause().ExitPause();
          break;
        case FocusLost:
          w.SetFocus(false);
          break;
        case FocusGained:
          w.SetFocus(true);
          break;
      }
      w.Step();
    }
    // A sequence may stop while paused or without focus. For example, Soft, FocusLost,
    // FocusGained, FocusLost ends in a hard pause without focus, so both are undone before the
    // check.
    pause().ExitPause();
    w.SetFocus(true);
    ExpectNothingPaused();
  }
}

TEST_F(PauseTest, FreezeGameFocusLossDoesNotSwitchAMenusPauseAndFocusGainResumesIt) {
  ASSERT_EQ(pause().autoPauseMode(), PauseManager::AutoPauseMode::FreezeGame);
  w.SetFocus(false);
  EXPECT_EQ(pause().CurrentPauseMode(), Mode::HardPause);
  w.SetFocus(true);
  EXPECT_FALSE(pause().IsPaused());

  pause().EnterPause(Mode::SoftPause);  // a menu's pause
  w.SetFocus(false);
  EXPECT_EQ(pause().CurrentPauseMode(), Mode::SoftPause);
  // A switch to the hard pause would have set the time scale to 0.
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  // Regaining focus ends whatever pause is active, including one that the focus loss did not
  // start.
  w.SetFocus(true);
  ExpectNothingPaused();
}

TEST_F(PauseTest, ARegisteredObjectDestroyedDuringAPauseIsNotResumed) {
  auto& prop = engine::Node::Create("Radio").AddComponent<PausableProp>();
  ASSERT_TRUE(pause().IsRegistered(&prop, Mode::All));
  pause().EnterPause(Mode::SoftPause);
  // The prop is registered under Mode::All, and a soft pause reaches that list as well as its own.
  EXPECT_EQ(prop.paused, 1);
  engine::Object::Destroy(&prop.node());
  // No frame has passed since Destroy(), so the object must leave the list at once; the
  // ExitPause() that follows would otherwise still call it.
  EXPECT_FALSE(pause().IsRegistered(&prop, Mode::All));
  pause().ExitPause();
  EXPECT_EQ(prop.resumed, 0);
}

TEST_F(PauseTest, DeinitResumesAndEmptiesEveryList) {
  pause().EnterPause(Mode::HardPause);
  pause().Deinit();
  EXPECT_FALSE(pause().IsPaused());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  for (Mode mode : {Mode::All, Mode::HardPause, Mode::SoftPause})
    EXPECT_FALSE(pause().IsRegistered(&pause().pausableTime, mode) ||
                 pause().IsRegistered(&pause().pausableInteractions, mode));
  // With the lists emptied, a hard pause no longer reaches the time scale, which stays at 1.
  pause().EnterPause(Mode::HardPause);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  pause().ExitPause();
}

// OpenPauseMenu: a focus loss opens the pause menu, but not while a scene set loads (the
// ride root starts while its own load is still finishing).
TEST(PauseMenuOnFocusLoss, OpensOnlyWhenTheSceneServiceIsIdle) {
  // This object is created and run by hand, not by the test runner, so Run() does the loading
  // itself. The empty TestBody() is there only because the test base class requires one.
  class Fixture : public RideFixture {
   public:
    void TestBody() override {}
    void Run() {
      gameConfig = Asset<GameConfig>("Config/Game.json");
      gameConfig->SetCurrentRideIndex(0);
      scenes.BeginLoadSceneSet(GameConfig::currentSceneSet(), false, true);
      // Stops at the first frame in which the ride runs, while its load is still unfinished. The
      // limit of 600 frames makes a ride that does not start fail the next assertion instead of
      // looping forever.
      for (int i = 0; i < 600 && !(GameManager::IsInstantiated() && root().isRideRunning); ++i) w.Step();
      ASSERT_TRUE(GameManager::IsInstantiated());
      pause().SetAutoPauseMode(PauseManager::AutoPauseMode::OpenPauseMenu);
      ASSERT_FALSE(scenes.isIdle());
      w.SetFocus(false);
      EXPECT_FALSE(root().UIManager()->IsPauseMenuVisible());
      // Focus is given back before the load ends, so that the second loss is a real change and not
      // a repeat.
      w.SetFocus(true);
      ASSERT_TRUE(StepUntilFinished(1));
      w.SetFocus(false);
      EXPECT_TRUE(root().UIManager()->IsPauseMenuVisible());
      EXPECT_TRUE(pause().IsPaused()) << "the pause menu's own mode pauses the game";
    }
  } fixture;
  fixture.Run();
}

}  // namespace
}  // namespace Roadmoor::testing

/*
 * Runs two radio puzzles frame by frame in a headless world and checks how their sweeps, tuning,
 * sounds and displays behave. The fixtures build the sound service, the clickable objects and a
 * configured puzzle, and then start it. Tests click those objects, advance time in fixed frames
 * and read back the puzzle's state, the emitters' parameters and the events heard. Order matters:
 * headset state and event listeners are set before the puzzle starts when a test checks what the
 * start itself causes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/audio/SoundEventEmitter.h"
#include "engine/ui/Slider.h"
#include "interaction/RegisteredInteractable.h"
#include "presentation/audio/SoundService.h"
#include "presentation/audio/SoundService_EmitterConfig.h"
#include "presentation/audio/SoundService_EventConfig.h"
#include "puzzles/radio/LanguagePuzzle.h"
#include "puzzles/radio/TwisterPuzzle.h"
#include "ride/parameters/ParameterAnimator.h"
#include "tests/puzzles/CloseUpFixture.h"
#include "vr/OXR.h"
#include "vr/OXRBlackBackgroundBox.h"
#include "vr/OXR_Rig.h"

namespace Roadmoor::testing {
namespace {

using ::testing::ElementsAre;

// Gives the same value over the whole range from 0 to 1, so the tuning result does not depend on
// where a sweep is stopped.
engine::AnimationCurve Flat(float value) { return engine::AnimationCurve::Linear(0.0f, value, 1.0f, value); }

// The order counts: the stage test reads the puzzle's own copy of "Stage" by index 3, while the
// emitters' copies are looked up by name.
std::vector<AudioParameter> RadioParameters() {
  return {{"Channel", 0.0f}, {"Volume", 0.0f}, {"Noise", 0.0f}, {"Stage", 0.0f}};
}

// The radio on the ride root: the audio service with the emitter "Radio", the three
// interactables, and the puzzle node; frames of a tenth of a second.
class RadioTest : public CloseUpTest {
 public:
  // Public, like Frames, because ExpectSweep is a free function and uses both from outside the
  // fixture.
  static constexpr double FRAME = 0.1;

 protected:
  // The member initializer of sound has already run when this body starts, so the service can be
  // filled in here, before a test creates a puzzle.
  RadioTest() {
    sound._emitterConfig = std::make_shared<SoundService_EmitterConfig>();
    sound._eventConfig = std::make_shared<SoundService_EventConfig>();
    sound.softPauser._softPauseSnapshotEvent.clear();
    // The emitter sits below the service's node so that the hierarchy scan on the next line finds
    // it; it has to exist before that scan.
    radioEmitter = &world.CreateNode("Radio", &sound.node()).AddComponent<engine::audio::SoundEventEmitter>();
    sound.Emitters().AddEmittersFromHierarchy(sound.node());
    locator.Register(sound);
    // Lives outside the service's hierarchy and is created after the scan, so the twister puzzle
    // gets it by pointer and not by name.
    twisterEmitter = &world.CreateWith<engine::audio::SoundEventEmitter>("TwisterSound");
  }
  ~RadioTest() override {
    // Both are statics and outlive the fixture. Left set, they would put the next test in the
    // headset with a pointer to a rig of a world that is gone.
    VR::OXR::enabled = false;
    VR::OXR_Rig::staticRig = nullptr;
  }

  // In the headset: the rig, with its black box (hidden, no lock held) when box.
  VR::OXRBlackBackgroundBox* Headset(bool box) {
    VR::OXR::enabled = true;
    auto& rig = world.CreateWith<VR::OXR_Rig>("Rig");
    VR::OXR_Rig::staticRig = &rig;
    // The rig alone still counts as a headset; callers take the null result as the sign to skip
    // their checks of the box.
    if (!box) return nullptr;
    rig.blackBackgroundBox = &world.CreateWith<VR::OXRBlackBackgroundBox>("BlackBox");
    rig.blackBackgroundBox->HideResetingLock(0.0f);
    return rig.blackBackgroundBox.Get();
  }

  // Creates the clickable objects under the given names and keeps them for Click and Get. It runs
  // before the puzzle is made, so that they are registered by the time the puzzle starts.
  void Interactables(const std::vector<std::string>& names = {"Radio", "VolumeButton", "ChannelButton"}) {
    for (const std::string& name : names) {
      engine::Node& node = world.CreateNode(name);
      // The component is added while the node is inactive, so the node becomes active with its
      // component already in place.
      node.SetActive(false);
      interactables[name] = &node.AddComponent<RegisteredInteractable>();
      node.SetActive(true);
    }
    world.Step();  // the registry takes them in its first frame
  }
  // A name that Interactables did not create makes at() throw, which fails the test instead of
  // passing silently.
  RegisteredInteractable& Get(const std::string& name) { return *interactables.at(name); }
  void Click(const std::string& name) { Get(name).HandleClick(); }

  // Builds a puzzle without starting it: setup fills the fields while the node is inactive, and
  // activation follows. Tests of a single calculation use the result as it is; the others call
  // StartPuzzleSystem afterwards.
  template <class Puzzle, class Setup>
  Puzzle& Make(Setup&& setup) {
    // The node's name is chosen by type at compile time; a second call in the same test adds
    // another node with the same name.
    engine::Node& node = world.CreateNode(std::is_same_v<Puzzle, LanguagePuzzle> ? "LanguageRadio" : "TwisterRadio");
    node.SetActive(false);
    Puzzle& puzzle = node.AddComponent<Puzzle>();
    setup(puzzle);
    node.SetActive(true);
    return puzzle;
  }

public:
  // Advances the world by whole frames and sets the step anew on each call, so a different step
  // set earlier by a test does not carry over.
  void Frames(double seconds) {
    world.world().SetHeadlessStep(FRAME);
    // Half a frame is added before the cut to an integer because the division can land just below
    // a whole number: 0.3 / 0.1 gives 2.999..., which would otherwise run two frames instead of
    // three.
    for (int i = 0; i < static_cast<int>(seconds / FRAME + 0.5); ++i) world.Step();
  }

 protected:
  // Returns the first parameter with this name, or nullopt if the emitter has none. Compared with
  // a float, nullopt is unequal, so a parameter that was not sent fails an EXPECT_EQ.
  [[nodiscard]] static std::optional<float> Parameter(const engine::audio::SoundEventEmitter& emitter,
                                                       const std::string& name) {
    for (const auto& p : emitter.parameters)
      if (p.name == name) return p.value;
    return std::nullopt;
  }

  SoundService& sound = world.CreateWith<SoundService>("Sound");
  engine::audio::SoundEventEmitter* radioEmitter = nullptr;
  engine::audio::SoundEventEmitter* twisterEmitter = nullptr;
  std::map<std::string, RegisteredInteractable*> interactables;
};

class LanguageRadioTest : public RadioTest {
 protected:
  // Returns a puzzle that is already started. The default curves stay at 0, below the tuning
  // threshold, so tests can stop sweeps without solving it.
  LanguagePuzzle& Language(engine::AnimationCurve volume = Flat(0.0f), engine::AnimationCurve channel = Flat(0.0f)) {
    Interactables();
    panel = &world.CreateNode("RadioPanel");
    // Panel and model start in the opposite of their state on the screen: the panel hidden, the
    // model visible. A test that finds them switched knows that the puzzle did it.
    panel->SetActive(false);
    model = &world.CreateNode("RadioModel");
    LanguagePuzzle& puzzle = Make<LanguagePuzzle>([&](LanguagePuzzle& p) {
      p.VolumeCurve = std::move(volume);
      p.ChannelCurve = std::move(channel);
      p.RadioParanRefs = RadioParameters();
      p.radioUIObject = panel;
      p.placeholderModel = model;
      p.fadeColor = FADE;
    });
    puzzle.StartPuzzleSystem();
    return puzzle;
  }
  static constexpr engine::Color FADE{0.1f, 0.1f, 0.2f, 1.0f};
  engine::Node* panel = nullptr;
  engine::Node* model = nullptr;
};

class TwisterRadioTest : public RadioTest {
 protected:
  // Three stages that each tune wherever the values stop.
  TwisterPuzzle& Twister(std::vector<TwisterPuzzle::TwisterLevels> levels = {{Flat(1), Flat(1), {}},
                                                                              {Flat(1), Flat(1), {}},
                                                                              {Flat(1), Flat(1), {}}}) {
    // The interactable "Radio" made here is a different node from the emitter "Radio" below the
    // sound service: one takes the clicks, the other plays the sound.
    Interactables();
    panel = &world.CreateNode("TwisterPanel");
    panel->SetActive(false);
    model = &world.CreateNode("TwisterModel");
    model->SetActive(false);
    TwisterPuzzle& puzzle = Make<TwisterPuzzle>([&](TwisterPuzzle& p) {
      p.StormLevels = std::move(levels);
      p._radioParamRefs = RadioParameters();
      p._radioSoundEmitter = "Radio";
      p._radioSoundEvent = "event:/radio";
      p._twisterSoundEmitter = twisterEmitter;
      p._twisterSoundEvent = "event:/twister";
      p._twisterSoundParam = "Twister";
      p.radioUI = panel;
      p.puzzleModel = model;
    });
    // An inactive child, the first one below the puzzle's node; the stage test checks through
    // GetChild(0) that the radio's click turns it on.
    world.CreateNode("Panel", &puzzle.node()).SetActive(false);
    puzzle.StartPuzzleSystem();
    return puzzle;
  }
  // Starts and stops one sweep.
  void Tune(const std::string& button) {
    // The first click starts the sweep, one frame moves the value, and the second click stops it,
    // which is when tuning is checked. The stage index changes at once; tests run another frame
    // before they look at events and emitter parameters.
    Click(button);
    Frames(FRAME);
    Click(button);
  }
  engine::Node* panel = nullptr;
  engine::Node* model = nullptr;
};

// Where the radio is worked: on the screen's panel, or in the headset on the model (with or
// without the rig's black box behind it).
struct RadioDisplay {
  const char* name;
  // When headset is false, box has no effect, because the tests then do not build a rig.
  bool headset, box;
};
constexpr RadioDisplay RADIO_SCREEN{"Screen", false, false};
constexpr RadioDisplay RADIO_HEADSET{"Headset", true, true};
// GoogleTest finds this by argument-dependent lookup and prints the name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const RadioDisplay& display, std::ostream* out) { *out << display.name; }
// Becomes the suffix of the test's name, so the names must be unique within a suite and made of
// letters and digits.
std::string RadioDisplayName(const ::testing::TestParamInfo<RadioDisplay>& info) { return info.param.name; }

class LanguageRadioDisplayTest : public LanguageRadioTest, public ::testing::WithParamInterface<RadioDisplay> {};
class TwisterRadioDisplayTest : public TwisterRadioTest, public ::testing::WithParamInterface<RadioDisplay> {};

struct SweepPoint {
  double at;  // seconds since the press
  float value;
};

// The volume at each point of one run that starts with a press of its button, within two
// frames' steps (rounding may turn it at each end a frame late).
template <class Puzzle>
void ExpectSweep(RadioTest& test, Puzzle& puzzle, std::initializer_list<SweepPoint> points) {
  // The tolerance follows the speed of the puzzle: a frame of 0.1 s moves a ten-second sweep by
  // 0.01, which allows about 0.02, and a five-second sweep by 0.02, which allows about 0.04. The
  // extra 0.01 of a step absorbs float rounding.
  const float step = static_cast<float>(RadioTest::FRAME) / Puzzle::SWEEP_TIME * 2.01f;
  double elapsed = 0.0;
  for (const SweepPoint& p : points) {
    // Runs just the time since the previous point, so the points must be in ascending order and
    // the button must have been pressed right before the call.
    test.Frames(p.at - elapsed);
    elapsed = p.at;
    EXPECT_NEAR(puzzle.currentVolume, p.value, step) << "at " << p.at << " s";
  }
}

TEST_F(LanguageRadioTest, ASweepTakesTenSecondsEndToEndStartsDownAndBounces) {
  LanguagePuzzle& puzzle = Language();
  Click("VolumeButton");
  EXPECT_EQ(puzzle.VolumeState, LanguagePuzzle::RadioState::decreasing);
  // From 0.5 at a tenth per second: down to 0 after 5 s, back up to 1 at 15 s, then two seconds
  // down again to 0.8.
  ExpectSweep(*this, puzzle, {{2.5, 0.25f}, {5.0, 0.0f}, {10.0, 0.5f}, {15.0, 1.0f}, {17.0, 0.8f}});
}

TEST_F(TwisterRadioTest, ASweepTakesFiveSecondsEndToEndStartsUpAndBounces) {
  TwisterPuzzle& puzzle = Twister();
  Click("Radio");
  Listen({"FirstVolumeInteraction", "FirstChannelInteraction"});
  Click("VolumeButton");
  EXPECT_EQ(puzzle.VolumeState, TwisterPuzzle::RadioState::increasing);
  // From 0.5 at a fifth per second: 0.7 after one second, the top at 2.5 s, the bottom five
  // seconds later, then up again to 0.2.
  ExpectSweep(*this, puzzle, {{1.0, 0.7f}, {2.5, 1.0f}, {7.5, 0.0f}, {8.5, 0.2f}});
  // Listening for the channel's event as well shows that a volume press does not send it, and that
  // turning at the ends does not repeat the volume's own event.
  EXPECT_THAT(heard, ElementsAre("FirstVolumeInteraction"));
}

TEST_F(LanguageRadioTest, ThePressedButtonStopsARunningSweepOfTheOtherValueWithoutACheck) {
  LanguagePuzzle& puzzle = Language(Flat(1.0f), Flat(1.0f));  // tuned wherever it stops
  Click("VolumeButton");
  Frames(1.0);
  Click("ChannelButton");
  // With both curves at 1 a check would have solved the puzzle at this moment, so being unsolved
  // proves that none ran.
  EXPECT_FALSE(puzzle.IsPuzzleSolved()) << "the volume was stopped by the other button: no check";
  EXPECT_EQ(puzzle.VolumeState, LanguagePuzzle::RadioState::off);
  EXPECT_EQ(puzzle.lastVolumeState, LanguagePuzzle::RadioState::off) << "not recorded";
  EXPECT_EQ(puzzle.ChannelState, LanguagePuzzle::RadioState::decreasing);
  Frames(1.0);
  Click("ChannelButton");
  // Stopped by its own button, the sweep records its direction and runs the check, unlike the
  // volume above.
  EXPECT_EQ(puzzle.lastChannelState, LanguagePuzzle::RadioState::decreasing);
  EXPECT_TRUE(puzzle.IsPuzzleSolved());
}

TEST_F(LanguageRadioTest, BothCurvesMustReachTheThresholdExactlyCountingAsTuned) {
  struct Case {
    float volume, channel;
    bool solved;
  };
  // The threshold is 0.9 and inclusive. The second and third cases each lower one value to 0.89,
  // so neither a high partner nor an average can make up for it: 0.89 and 1.0 average 0.945 and
  // still fail.
  for (const Case& c : {Case{0.9f, 0.9f, true}, Case{0.9f, 0.89f, false}, Case{0.89f, 1.0f, false}}) {
    SCOPED_TRACE(::testing::Message() << c.volume << " " << c.channel);
    LanguagePuzzle& puzzle = Make<LanguagePuzzle>([&](LanguagePuzzle& p) {
      p.VolumeCurve = Flat(c.volume);
      p.ChannelCurve = Flat(c.channel);
    });
    // Called directly on a puzzle that was not started; the flat curves make the current volume
    // and channel irrelevant.
    puzzle.CheckForSolve();
    EXPECT_EQ(puzzle.IsPuzzleSolved(), c.solved);
  }
}

TEST_F(LanguageRadioTest, TheFourParametersFollowTheValuesAndTheNoiseTheChannelSweep) {
  LanguagePuzzle& puzzle = Language();
  EXPECT_EQ(Parameter(*radioEmitter, "Stage"), 1.0f);
  Click("ChannelButton");
  Frames(1.0);
  // One second down from 0.5 in a ten-second sweep leaves 0.4.
  EXPECT_NEAR(*Parameter(*radioEmitter, "Channel"), 0.4f, 1e-3f);
  EXPECT_EQ(Parameter(*radioEmitter, "Noise"), 0.6f);
  // This click also ends the channel's sweep, so the channel must hold 0.4 and the noise drop from
  // 0.6 to 0, while the volume falls for two seconds from 0.5 to 0.3.
  Click("VolumeButton");  // the channel goes off
  Frames(2.0);
  EXPECT_NEAR(*Parameter(*radioEmitter, "Volume"), 0.3f, 1e-3f);
  EXPECT_NEAR(*Parameter(*radioEmitter, "Channel"), 0.4f, 1e-3f);
  EXPECT_EQ(Parameter(*radioEmitter, "Noise"), 0.0f);
  EXPECT_TRUE(radioEmitter->eventPath.empty()) << "parameters only: no event was started";
  EXPECT_FALSE(puzzle.IsPuzzleSolved());
}

TEST_F(LanguageRadioTest, SingsOnATimerAndTheSolveHandsTheRadioItsClick) {
  Listen({"PlaySingingAnimation"});
  LanguagePuzzle& puzzle = Language(Flat(1.0f), Flat(1.0f));
  EXPECT_FALSE(model->activeSelf()) << "the VR model waits hidden";
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_FALSE(Get("Radio").IsInteractable());
  EXPECT_TRUE(Get("VolumeButton").IsInteractable());
  // The first event falls between 17.0 and 17.5 s. After 17.3 s more the total is 34.8 s, room for
  // a second event but not for a third.
  Frames(17.0);
  EXPECT_TRUE(heard.empty());
  Frames(0.5);
  EXPECT_THAT(heard, ElementsAre("PlaySingingAnimation"));
  Frames(17.3);
  EXPECT_EQ(heard.size(), 2u);

  int radioClicks = 0;
  // Counts the click that the puzzle itself passes to the radio on solving; the test does not
  // click the radio.
  Get("Radio").onClicked.AddListener(engine::Delegate<void()>([&] { ++radioClicks; }));
  // Start and stop without a frame in between: the value has not moved, yet the stop still checks
  // and solves.
  Click("VolumeButton");
  Click("VolumeButton");
  ASSERT_TRUE(puzzle.IsPuzzleSolved());
  EXPECT_EQ(radioClicks, 1);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FALSE(Get("VolumeButton").IsInteractable());
  Click("VolumeButton");
  EXPECT_EQ(puzzle.VolumeState, LanguagePuzzle::RadioState::off) << "its listener is gone";
}

TEST_F(TwisterRadioTest, TheStagesChangeTheWeatherInOrderAndTheThirdSolves) {
  Listen({"SunnyWeather", "Weather.Sunny", "WindyWeather", "Weather.Stormy", "Weather.Twister", "TwisterWeather"});
  TwisterPuzzle& puzzle = Twister();
  EXPECT_EQ(radioEmitter->eventPath, "event:/radio");
  Click("VolumeButton");
  EXPECT_EQ(puzzle.VolumeState, TwisterPuzzle::RadioState::off) << "the buttons wait for the radio's click";
  EXPECT_FALSE(panel->activeSelf());
  Click("Radio");
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_TRUE(puzzle.node().GetChild(0)->activeSelf());
  EXPECT_FALSE(Get("Radio").IsInteractable());

  // Each row repeats the one before it, because heard collects over the whole test and is not
  // cleared between stages.
  const std::vector<std::vector<std::string>> expected = {
      {"SunnyWeather", "Weather.Sunny"},
      {"SunnyWeather", "Weather.Sunny", "WindyWeather", "Weather.Stormy"},
      {"SunnyWeather", "Weather.Sunny", "WindyWeather", "Weather.Stormy", "Weather.Twister", "TwisterWeather"}};
  for (int stage = 0; stage < 3; ++stage) {
    SCOPED_TRACE(stage);
    // Alternates the buttons, volume, channel, volume, to show that stopping either one can tune a
    // stage.
    Tune(stage % 2 ? "ChannelButton" : "VolumeButton");
    Frames(FRAME);
    EXPECT_EQ(heard, expected[static_cast<std::size_t>(stage)]);
    EXPECT_EQ(puzzle.currentStageIndex, stage + 1);
    // The stage parameter is one ahead of the index: it starts at 1 and is 2 after the first tuned
    // stage, ending at 4 when the third one solves.
    EXPECT_EQ(puzzle._radioParamRefs[3].value, static_cast<float>(stage + 2));
    if (stage < 2) {
      EXPECT_EQ(Parameter(*radioEmitter, "Stage"), static_cast<float>(stage + 2)) << "pushed in the frame";
    }
    EXPECT_EQ(puzzle.IsPuzzleSolved(), stage == 2);
    if (stage >= 1) {
      EXPECT_EQ(twisterEmitter->eventPath, "event:/twister") << "the twister blows from the storm on";
    }
  }
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FALSE(Get("VolumeButton").IsInteractable());
}

TEST_F(TwisterRadioTest, StagesNotTunedStayAndTheLastStageDrivesTheTwisterWithItsNearness) {
  engine::Node& near = world.CreateNode("Nearness");
  auto& animator = near.AddComponent<ParameterAnimator>();
  TwisterPuzzle& puzzle =
      Twister({{Flat(1), Flat(1), {}}, {Flat(1), Flat(1), {}}, {Flat(0.5f), Flat(1.0f), &animator}});
  Click("Radio");
  Tune("VolumeButton");
  Tune("VolumeButton");
  ASSERT_EQ(puzzle.currentStageIndex, 2);
  Frames(FRAME);
  // The nearness is the mean of the two curves, (0.5 + 1.0) / 2 = 0.75; the animator and the
  // twister's sound parameter receive the same number.
  EXPECT_NEAR(animator.controlValue, 0.75f, 1e-5f);
  EXPECT_EQ(Parameter(*twisterEmitter, "Twister"), 0.75f);
  Tune("ChannelButton");
  EXPECT_EQ(puzzle.currentStageIndex, 2) << "the channel's curve gives 0.5";
  EXPECT_FALSE(puzzle.IsPuzzleSolved());
}

TEST_F(TwisterRadioTest, HintsComeEveryThirtySecondsWithoutATunedStageEvenBeforeTheRadioIsClicked) {
  Listen({"Hint1", "Hint2"});
  TwisterPuzzle& puzzle = Twister();
  // Stops one frame short of thirty seconds; the next 0.2 s carries the timer past it.
  Frames(29.9);
  EXPECT_TRUE(heard.empty());
  Frames(0.2);
  ASSERT_EQ(heard.size(), 1u);
  Frames(20.0);
  Click("Radio");
  Tune("VolumeButton");
  EXPECT_EQ(puzzle.currentStageIndex, 1);
  // The stage is tuned about 50.2 s after the start. Without the reset the second hint would come
  // near 60 s, inside this wait; with it the hint is due near 80.2 s, between the 80.0 s reached
  // here and the 80.4 s after the next wait.
  Frames(29.8);
  EXPECT_EQ(heard.size(), 1u) << "the tuned stage put the timer back";
  Frames(0.4);
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(TwisterRadioTest, FirstPressesSendTheirEventOnceAndLaterPressesTurnBack) {
  Listen({"FirstVolumeInteraction", "FirstChannelInteraction"});
  // Curves at 0 keep the single stage untuned, so the buttons can be stopped repeatedly without
  // solving.
  TwisterPuzzle& puzzle = Twister({{Flat(0), Flat(0), {}}});
  Click("Radio");
  Tune("ChannelButton");
  EXPECT_EQ(puzzle.lastChannelState, TwisterPuzzle::RadioState::increasing);
  // The direction comes from the last recorded one, reversed: the channel went up before, so it
  // now goes down.
  Click("ChannelButton");
  EXPECT_EQ(puzzle.ChannelState, TwisterPuzzle::RadioState::decreasing);
  // The volume has no recorded direction yet and starts up, even though the channel was running
  // down when this press stopped it.
  Click("VolumeButton");
  EXPECT_EQ(puzzle.VolumeState, TwisterPuzzle::RadioState::increasing);
  Click("VolumeButton");
  Click("VolumeButton");
  EXPECT_EQ(puzzle.VolumeState, TwisterPuzzle::RadioState::decreasing);
  Frames(FRAME);
  EXPECT_THAT(heard, ElementsAre("FirstChannelInteraction", "FirstVolumeInteraction"));
}

TEST_F(TwisterRadioTest, TheChannelRunsToItsSlidersMaximumAndAMaximumOfZeroCountsAsOne) {
  struct Case {
    float maximum;
    float after;  // the channel after a quarter second up from 0.5
  };
  // A quarter second is 0.05 of a five-second sweep. Scaled by the maximum of 2 that is 0.1, from
  // 0.5 to 0.6; a maximum of 0 is treated as 1 and gives 0.55.
  for (const Case& c : {Case{2.0f, 0.6f}, Case{0.0f, 0.55f}}) {
    SCOPED_TRACE(c.maximum);
    TwisterPuzzle& puzzle = Make<TwisterPuzzle>([](TwisterPuzzle&) {});
    engine::Node& node = world.CreateNode("ChannelSlider");
    auto& slider = node.AddComponent<engine::Slider>();
    slider.SetMaxValue(c.maximum);
    puzzle.ChannelSlider = &slider;
    puzzle.ChannelState = TwisterPuzzle::RadioState::increasing;
    // Set here and not through Frames, which would put the step back to 0.1. The puzzle is not
    // started, so the direct call to UpdateChannel applies the quarter second once.
    world.world().SetHeadlessStep(0.25);
    world.Step();
    puzzle.UpdateChannel();
    EXPECT_NEAR(puzzle.currentChannel, c.after, 1e-4f);
  }
}

// Without stages nothing is left to tune: the first stop solves, so the ride never stalls.
TEST_F(TwisterRadioTest, MissingPiecesAreLoggedOnceAtStartAndTheRestRuns) {
  // Interactables is not called, so the three objects are absent too; the stages are empty and one
  // parameter stands in place of four.
  TwisterPuzzle& puzzle = Make<TwisterPuzzle>([](TwisterPuzzle& p) { p._radioParamRefs = {{"Channel", 0.0f}}; });
  puzzle.StartPuzzleSystem();
  // The escaped quotes are part of the search text, so the object names match just where the log
  // puts them in quotes.
  for (const char* name : {"\"Radio\"", "\"VolumeButton\"", "\"ChannelButton\"", "StormLevels", "radio parameters"})
    EXPECT_EQ(world.log().Matching(name).size(), 1u) << name;
  Frames(1.0);
  // Toggled by method, since there is no button to click; the second call is the stop that solves.
  puzzle.ToggleVolumeButton();
  Frames(1.0);
  puzzle.ToggleVolumeButton();
  EXPECT_EQ(puzzle.currentStageIndex, 0);
  EXPECT_TRUE(puzzle.IsPuzzleSolved());
}

TEST_P(LanguageRadioDisplayTest, TheHeadsetBringsTheModelBeforeTheBlackBoxAndTheScreenShowsThePanel) {
  const RadioDisplay& display = GetParam();
  // The headset has to be up before Language starts the puzzle, since the display is chosen
  // without any click on the radio.
  VR::OXRBlackBackgroundBox* box = display.headset ? Headset(display.box) : nullptr;
  Listen({"RadioPuzzleMoveToPlayer", "RadioPuzzleMoveBack"});
  LanguagePuzzle& puzzle = Language(Flat(1.0f), Flat(1.0f));
  Frames(FRAME);
  EXPECT_EQ(model->activeSelf(), display.headset);
  EXPECT_EQ(panel->activeSelf(), !display.headset);
  if (box) {
    // The puzzle holds one lock on the box while it runs and must give it back on solving, when
    // the counter returns to 0.
    EXPECT_EQ(box->LockCounter(), 1);
    EXPECT_EQ(box->color, FADE);
    // Asserted and not just expected, because the next check reads the first element.
    ASSERT_EQ(box->originalRenderQueues().size(), 1u);
    EXPECT_EQ(box->originalRenderQueues()[0].node.Get(), model) << "the model stays in front of the box";
  }
  std::vector<std::string> expected;
  // On the screen the list stays empty, so the comparison also proves that no move event is sent
  // there.
  if (display.headset) expected = {"RadioPuzzleMoveToPlayer"};
  EXPECT_EQ(heard, expected);

  Click("VolumeButton");
  Click("VolumeButton");
  ASSERT_TRUE(puzzle.IsPuzzleSolved());
  Frames(FRAME);
  if (display.headset) expected.emplace_back("RadioPuzzleMoveBack");
  EXPECT_EQ(heard, expected);
  if (box) {
    EXPECT_EQ(box->LockCounter(), 0);
  }
  EXPECT_FALSE(panel->activeSelf());
}
INSTANTIATE_TEST_SUITE_P(Displays, LanguageRadioDisplayTest,
                         ::testing::Values(RADIO_SCREEN, RADIO_HEADSET, RadioDisplay{"HeadsetWithoutBox", true, false}),
                         RadioDisplayName);

TEST_P(TwisterRadioDisplayTest, TheRadiosClickBringsTheModelInTheHeadsetAndThePanelOnTheScreen) {
  const RadioDisplay& display = GetParam();
  if (display.headset) Headset(true);
  Listen({"RadioPuzzleMoveToPlayer", "RadioPuzzleMoveBack"});
  // One stage, so a single tuned stop solves the puzzle and leads straight to the move back.
  TwisterPuzzle& puzzle = Twister({{Flat(1), Flat(1), {}}});
  Frames(FRAME);
  EXPECT_TRUE(heard.empty()) << "the radio has not been clicked";
  EXPECT_FALSE(model->activeSelf());
  Click("Radio");
  // Gives the move event, which the radio's click causes, a frame to arrive before heard is
  // compared.
  Frames(FRAME);
  EXPECT_EQ(model->activeSelf(), display.headset);
  EXPECT_EQ(panel->activeSelf(), !display.headset);
  std::vector<std::string> expected;
  if (display.headset) expected = {"RadioPuzzleMoveToPlayer"};
  EXPECT_EQ(heard, expected);

  Tune("VolumeButton");
  ASSERT_TRUE(puzzle.IsPuzzleSolved());
  Frames(FRAME);
  if (display.headset) expected.emplace_back("RadioPuzzleMoveBack");
  EXPECT_EQ(heard, expected);
  EXPECT_FALSE(panel->activeSelf());
}
// The twister's radio does not use the black box.
INSTANTIATE_TEST_SUITE_P(Displays, TwisterRadioDisplayTest, ::testing::Values(RADIO_SCREEN, RADIO_HEADSET),
                         RadioDisplayName);

}  // namespace
}  // namespace Roadmoor::testing

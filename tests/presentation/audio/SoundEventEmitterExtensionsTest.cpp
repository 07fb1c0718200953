/*
 * Tests the static helpers that trigger, play, stop and move a sound emitter. Each test works on
 * one emitter, "Car", whose event comes from a bank loaded directly into the runtime, so the sound
 * service need not be started. The results are read from the emitter and its running instance:
 * playing state, path, timeline position, pause flag and parameter values. Failures must end as
 * log lines and not reach the caller as exceptions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "presentation/audio/SoundEventEmitterExtensions.h"
#include "tests/presentation/audio/AudioFixture.h"

namespace Roadmoor::testing {
namespace {

using engine::audio::Result;
using Extensions = SoundEventEmitterExtensions;
using Mode = SoundService::EventMode;
using Parameters = SoundService::ParameterMode;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class TriggerTest : public AudioTest {
 protected:
  TriggerTest() {
    Runtime().LoadBankFromText("Ride", *content.ReadFile("Resources/AudioAssets/Ride.json"));
    car.eventPath = "event:/Car/Engine";
  }
  int Position() const {
    int position = -1;
    car.Instance().GetTimelinePosition(position);
    return position;
  }
  // Returns -1 when the parameter cannot be read, a value none of the tests expects.
  float Value(const char* name) const {
    float value = -1;
    car.Instance().GetParameterByName(name, value);
    return value;
  }

  // Bound by its initialiser after the base fixture is constructed and before the constructor body
  // runs, which is why the body can already set the path.
  SoundEventEmitter& car = AddEmitter("Car");
};

TEST_F(TriggerTest, EachModeActsOnThePlayingStateAndANewNameBecomesThePath) {
  struct Case {
    Mode mode;
    bool playingBefore;
    const char* eventName;
    bool playingAfter;
    bool restarted;
    const char* pathAfter;
  };
  // A name is taken over as the path even when nothing is started: with None, or with
  // PlayIfStopped on a playing emitter, the path changes to the new event while the position shows
  // that the old instance runs on untouched. An empty name keeps the path.
  const Case cases[] = {
      {Mode::Play, true, "", true, true, "event:/Car/Engine"},
      {Mode::Play, false, "event:/Ambience/Road", true, true, "event:/Ambience/Road"},
      {Mode::Stop, true, "", false, false, "event:/Car/Engine"},
      {Mode::Toggle, true, "", false, false, "event:/Car/Engine"},
      {Mode::Toggle, false, "", true, true, "event:/Car/Engine"},
      {Mode::PlayIfStopped, true, "event:/Ambience/Road", true, false, "event:/Ambience/Road"},
      {Mode::PlayIfStopped, false, "", true, true, "event:/Car/Engine"},
      {Mode::None, true, "event:/Ambience/Road", true, false, "event:/Ambience/Road"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.mode) << " playing " << c.playingBefore);
    // Set again for each row, because a row with a name leaves its own path on the emitter.
    car.eventPath = "event:/Car/Engine";
    car.Play();
    if (!c.playingBefore) car.Stop();
    // Three frames move a playing event away from 0. Without them a restart could not be told from
    // an instance left alone.
    w.Step(3);
    const int before = Position();
    EXPECT_TRUE(Extensions::TriggerEvent(&car, false, c.mode, c.eventName, Parameters::Combine, nullptr));
    EXPECT_EQ(car.IsPlaying(), c.playingAfter);
    EXPECT_EQ(car.eventPath, c.pathAfter);
    if (c.restarted) {
      EXPECT_EQ(Position(), 0);
    } else {
      EXPECT_EQ(Position(), before);
    }
  }
  // Without an emitter the trigger reports false and logs nothing.
  EXPECT_FALSE(Extensions::TriggerEvent(nullptr, false, Mode::Play, "event:/Car/Engine", Parameters::Combine,
                                        nullptr));
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(TriggerTest, OverwriteShapesOnlyThisStartAndCombineSetsEachParameterItCan) {
  car.parameters = {{"RPM", 1000.0f}};
  const std::vector<AudioParameter> start = {{"RPM", 3000.0f}, {"Load", 0.5f}};
  // Overwrite uses the given list for this start only: "RPM" starts at 3000 while the emitter's
  // own list keeps 1000. The next start, with no list, therefore falls back to 1000.
  Extensions::TriggerEvent(&car, false, Mode::Play, "", Parameters::Overwrite, &start);
  EXPECT_EQ(Value("RPM"), 3000.0f);
  EXPECT_EQ(Value("Load"), 0.5f);
  EXPECT_EQ(car.parameters, (std::vector<AudioParameter>{{"RPM", 1000.0f}}));
  Extensions::TriggerEvent(&car, false, Mode::Play, "", Parameters::Overwrite, nullptr);
  EXPECT_EQ(Value("RPM"), 1000.0f);
  EXPECT_EQ(car.parameters, (std::vector<AudioParameter>{{"RPM", 1000.0f}}));

  // "Gear", which the event does not have, stands first on purpose of order: its failure gives one
  // line, and "Load" behind it must still be set to 0.75.
  const std::vector<AudioParameter> combined = {{"Gear", 2.0f}, {"Load", 0.75f}};
  // Mode::None starts nothing, so the parameters go to the instance that is already running.
  Extensions::TriggerEvent(&car, false, Mode::None, "", Parameters::Combine, &combined);
  EXPECT_EQ(Value("Load"), 0.75f);
  EXPECT_THAT(Errors(),
              ElementsAre("[Sound] Failed to set parameter for emitter <i>'Car'</i>: Parameter 'Gear' not "
                          "found in event 'event:/Car/Engine'"));
  EXPECT_EQ(w.log().Matching("Failed to set parameter")[0].context, "Car");
}

TEST_F(TriggerTest, AFailingStopOrPlayIsLoggedAndTheTriggerGoesOn) {
  car.Play();
  w.Step(3);
  Runtime().FailCall("SoundEventEmitter.Stop", Result::ERR_INTERNAL, "Car");
  // Mode::Play stops the emitter before starting it. The planted failure hits that stop and gives
  // the first of the two equal lines at the end; StopEvent below gives the second.
  EXPECT_TRUE(Extensions::TriggerEvent(&car, false, Mode::Play, "", Parameters::Combine, nullptr));
  EXPECT_EQ(Position(), 0);  // the play still followed
  Extensions::StopEvent(&car);
  EXPECT_TRUE(car.IsPlaying());
  Runtime().ClearFailures();
  // Stopped for real once the failure is lifted, so that the emitter found silent after the
  // failing play is not left over from an earlier start.
  car.Stop();
  Runtime().FailCall("SoundEventEmitter.Play", Result::ERR_INTERNAL, "Car");
  EXPECT_NO_THROW(Extensions::PlayEvent(&car, "event:/Car/Engine"));
  EXPECT_FALSE(car.IsPlaying());
  EXPECT_THAT(
      Errors(),
      ElementsAre(
          "[Sound] Failed to stop emitter <i>'Car'</i>: SoundEventEmitter.Stop failed: ERR_INTERNAL",
          "[Sound] Failed to stop emitter <i>'Car'</i>: SoundEventEmitter.Stop failed: ERR_INTERNAL",
          "[Sound] Failed to play emitter <i>'Car'</i>: SoundEventEmitter.Play failed: ERR_INTERNAL"));
}

TEST_F(TriggerTest, PlayUnpausesStopKeepsThePathAndAnEmptyNameDoesNothing) {
  car.Play();
  ASSERT_EQ(car.Instance().SetPaused(true), Result::OK);
  // An empty name returns before the emitter is touched: the instance is still paused afterwards.
  // The same call with a name clears the pause.
  Extensions::PlayEvent(&car, "");
  bool paused = false;
  car.Instance().GetPaused(paused);
  EXPECT_TRUE(paused);
  Extensions::PlayEvent(&car, "event:/Car/Engine");
  car.Instance().GetPaused(paused);
  EXPECT_FALSE(paused);
  Extensions::StopEvent(&car);
  EXPECT_FALSE(car.IsPlaying());
  EXPECT_EQ(car.eventPath, "event:/Car/Engine");
  // Both helpers must accept a missing emitter.
  Extensions::PlayEvent(nullptr, "event:/Car/Engine");
  Extensions::StopEvent(nullptr);
}

TEST_F(TriggerTest, AnInterfaceSoundMovesToItsTargetAndPlaysAsItIs) {
  engine::Node& button = w.CreateNode("Button");
  button.SetPosition({1.0f, 2.0f, 3.0f});
  car.Play();
  ASSERT_EQ(car.Instance().SetPaused(true), Result::OK);
  // Unlike PlayEvent, this leaves a paused instance paused; it only brings the emitter to the
  // position of the target before playing.
  Extensions::MoveToAndPlayUIEvent(&car, &button, "event:/Car/Engine");
  EXPECT_EQ(car.node().position(), engine::Vector3(1.0f, 2.0f, 3.0f));
  bool paused = false;
  car.Instance().GetPaused(paused);
  EXPECT_TRUE(paused);  // no unpausing
  // A missing target with an empty name, and a missing emitter, are both accepted without a line
  // in the log.
  Extensions::MoveToAndPlayUIEvent(&car, nullptr, "");
  Extensions::MoveToAndPlayUIEvent(nullptr, &button, "event:/ui/hover");  // the unlinked UI emitter
  EXPECT_THAT(Errors(), IsEmpty());
}

}  // namespace
}  // namespace Roadmoor::testing

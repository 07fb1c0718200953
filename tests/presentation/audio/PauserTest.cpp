/*
 * Tests the two pausers of the sound service on events that really play. The hard pauser pauses
 * the in-game buses, bank by bank; the soft one leaves the buses running, plays a snapshot event
 * and takes care of the line spoken by the driver-speech node entered last. The fixture starts the
 * service with three banks and reads back what the tests compare: paused buses and the position of
 * the spoken line.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "narrative/nodes/DriverSpeechNarrativeNode.h"
#include "presentation/audio/SoundEventEmitterExtensions.h"
#include "tests/presentation/audio/AudioFixture.h"

namespace Roadmoor::testing {
namespace {

using engine::audio::Result;
using Extensions = SoundEventEmitterExtensions;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

class PauserTest : public AudioTest {
 protected:
  void SetUp() override {
    StartUp({"Master", "Ride", "Extra"});
    // Drops whatever start-up logged, so that the tests see only the lines that pausing causes.
    w.log().Clear();
  }
  // The buses of the loaded banks that are paused.
  std::vector<std::string> PausedBuses() {
    std::vector<std::string> paused;
    // The root and interface buses are listed although no test expects them paused; their absence
    // from the result is what shows they are spared.
    for (const char* bus : {"bus:/", "bus:/UI", "bus:/Music", "bus:/Ride", "bus:/Ride/VO", "bus:/Extra"})
      if (Paused(bus)) paused.push_back(bus);
    return paused;
  }
  int LinePosition() {
    // Stays -1 if the call writes nothing, which cannot pass for a real timeline position.
    int position = -1;
    sound.Driver()->Instance().GetTimelinePosition(position);
    return position;
  }
  // A line of the driver-speech node entered last, playing on the Driver emitter.
  void SpeakLine() {
    Extensions::PlayEvent(sound.Driver(), "event:/VO/Ride1/Line01");
    speech.Data.SoundEventEmitter = sound.Driver();
    // This pointer is what makes the soft pauser treat the event as a node's line. Without it the
    // same event simply plays on under the snapshot.
    DriverSpeechNarrativeNode::LastEnteredNode = &speech;
  }

  DriverSpeechNarrativeNode speech;
};

TEST_F(PauserTest, AHardPauseHoldsTheInGameBusesOnlyAndPlaysItsSnapshot) {
  // A sound on the interface bus has to keep playing through the pause, beside the snapshot.
  Extensions::PlayEvent(sound.UI(), "event:/ui/hover");
  sound.hardPauser.OnPause();
  EXPECT_THAT(PausedBuses(), UnorderedElementsAre("bus:/Music", "bus:/Ride", "bus:/Ride/VO", "bus:/Extra"));
  EXPECT_THAT(Playing(), ElementsAre("event:/ui/hover", "event:/ui/hard_pause"));
  sound.hardPauser.OnResume();
  EXPECT_THAT(PausedBuses(), IsEmpty());
  EXPECT_THAT(Playing(), ElementsAre("event:/ui/hover"));
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(PauserTest, AFailingBankOrBusIsLoggedAndTheRestIsStillPaused) {
  struct Case {
    const char* call;
    const char* target;
    const char* line;
    std::vector<std::string> paused;
  };
  // The first three failures strike before any bus of "Ride" is known, so both its buses are
  // skipped. The last two strike one bus and cost only that one: when the path of "bus:/Ride"
  // cannot be read, its child "bus:/Ride/VO" is still paused in its own right. The buses of the
  // other banks are paused in every row.
  const std::vector<Case> cases = {
      {"AudioRuntime.getBank",
       "bank:/Ride",
       "[Sound] Unable to retrieve meta data of bank <i>'Ride'</i>: ERR_INTERNAL",
       {"bus:/Music", "bus:/Extra"}},
      {"Bank.getBusCount",
       "Ride",
       "[Sound] Unable to retrieve bus count of bank <i>'Ride'</i>: ERR_INTERNAL",
       {"bus:/Music", "bus:/Extra"}},
      {"Bank.getBusList",
       "Ride",
       "[Sound] Unable to retrieve bus list of bank <i>'Ride'</i>: ERR_INTERNAL",
       {"bus:/Music", "bus:/Extra"}},
      {"Bus.getPath",
       "bus:/Ride",
       "[Sound] Unable to retrieve path of bus #0 in bank <i>'Ride'</i>: ERR_INTERNAL",
       {"bus:/Music", "bus:/Ride/VO", "bus:/Extra"}},
      {"Bus.setPaused",
       "bus:/Ride/VO",
       "[Sound] Failed to set pause state of bus <i>'bus:/Ride/VO'</i> of bank <i>'Ride'</i>: ERR_INTERNAL",
       {"bus:/Music", "bus:/Ride", "bus:/Extra"}},
  };
  // With this flag on, a failing Bus.setPaused leaves a line; the end of the test repeats that
  // failure with the flag off and expects silence.
  sound._dumpAllPausedBusses = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    w.log().Clear();
    Runtime().FailCall(c.call, Result::ERR_INTERNAL, c.target);
    sound.PauseIngameSound(true);
    EXPECT_THAT(PausedBuses(), ::testing::UnorderedElementsAreArray(c.paused));
    EXPECT_THAT(Errors(), ElementsAre(c.line));
    // Cleared before resuming, so that every bus can be released and the next row starts with none
    // paused.
    Runtime().ClearFailures();
    sound.PauseIngameSound(false);
    EXPECT_THAT(PausedBuses(), IsEmpty());
  }
  sound._dumpAllPausedBusses = false;
  w.log().Clear();
  Runtime().FailCall("Bus.setPaused", Result::ERR_INTERNAL);
  sound.PauseIngameSound(true);
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(PauserTest, ASoftPauseWithoutASpeechNodeOnlyPlaysAndStopsTheSnapshot) {
  Extensions::PlayEvent(sound.Driver(), "event:/VO/Ride1/Line01");  // not a node's line
  sound.softPauser.OnPause();
  EXPECT_THAT(Playing(), ElementsAre("event:/VO/Ride1/Line01", "event:/ui/soft_pause"));
  EXPECT_THAT(PausedBuses(), IsEmpty());
  w.Step(10);
  // Read after ten frames under the snapshot, not before the pause, so the equality below shows
  // that resuming neither seeks nor restarts a line that belongs to no node.
  const int position = LinePosition();
  sound.softPauser.OnResume();
  EXPECT_THAT(Playing(), ElementsAre("event:/VO/Ride1/Line01"));
  EXPECT_EQ(LinePosition(), position);
}

TEST_F(PauserTest, WithoutASnapshotTheLinePausesAndResumesInPlace) {
  // An empty snapshot name selects the other way of pausing: the line itself is held.
  sound.softPauser._softPauseSnapshotEvent.clear();
  SpeakLine();
  w.Step(10);
  const int position = LinePosition();
  sound.softPauser.OnPause();
  w.Step(20);
  EXPECT_EQ(LinePosition(), position);
  sound.softPauser.OnResume();
  EXPECT_EQ(LinePosition(), position);
  // The unchanged position after OnResume would also fit a line that is still paused; one more
  // frame shows that it really runs.
  w.Step(1);
  EXPECT_GT(LinePosition(), position);
  EXPECT_THAT(Playing(), ElementsAre("event:/VO/Ride1/Line01"));
}

TEST_F(PauserTest, WithASnapshotAPlayingLineGoesOnFromThePauseAndAnEndedOneStaysSilent) {
  SpeakLine();
  w.Step(10);
  const int position = LinePosition();
  sound.softPauser.OnPause();
  w.Step(200);  // the line runs on to its end under the snapshot
  EXPECT_THAT(Playing(), ElementsAre("event:/ui/soft_pause"));
  sound.softPauser.OnResume();
  EXPECT_THAT(Playing(), ElementsAre("event:/VO/Ride1/Line01"));
  // The line had ended by itself, so resuming has to start it again and move it to where it was at
  // OnPause. The position is compared before another frame can advance it.
  EXPECT_EQ(LinePosition(), position);

  // The node is still the last entered one here, but its line was already over when OnPause
  // looked, so there is nothing to bring back.
  w.Step(200);  // this time it ends before the pause
  sound.softPauser.OnPause();
  sound.softPauser.OnResume();
  EXPECT_THAT(Playing(), IsEmpty());

  // A line whose node was left during the pause is not brought back.
  SpeakLine();
  sound.softPauser.OnPause();
  // OnPause saw this line playing, as in the first part. With the node gone by the time of
  // OnResume, the line must stay silent instead of being restarted.
  DriverSpeechNarrativeNode::LastEnteredNode = nullptr;
  sound.Driver()->Stop();
  sound.softPauser.OnResume();
  EXPECT_THAT(Playing(), IsEmpty());
}

}  // namespace
}  // namespace Roadmoor::testing

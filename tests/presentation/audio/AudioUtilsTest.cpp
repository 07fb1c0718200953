/*
 * Checks the audio service and its helpers against the fixture's banks: event paths built from
 * voice line keys, queries to the runtime, stopping all sound, the checking of authored triggers
 * and an emitter that plays while it is active. Most tests first call StartUp to load the banks
 * they name, then act and read the playing events or the logged errors. The first needs no bank,
 * and the last loads one straight into the runtime without starting the service.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "presentation/PresentationTypes.h"
#include "presentation/audio/AudioUtils.h"
#include "presentation/audio/RegisteredSoundEmitter.h"
#include "presentation/audio/SoundEventEmitterExtensions.h"
#include "tests/interaction/RideRoot.h"
#include "tests/presentation/audio/AudioFixture.h"

namespace Roadmoor::testing {
namespace {

using Extensions = SoundEventEmitterExtensions;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(AudioTest, VoiceLineKeysGiveTheirEventPaths) {
  struct Case {
    const char* key;
    const char* path;
    const char* withRide;
  };
  // A key is cut at its slashes and the first two parts are used, so the c of "a/b/c" is dropped
  // and "a//b" has an empty second part. A key without a slash is malformed. The third column is
  // for the loaded configuration, which puts the first part and a dot before the second: Line01
  // becomes Ride1.Line01.
  const Case cases[] = {
      {"Ride1/Line01", "event:/VO/Ride1/Line01", "event:/VO/Ride1/Ride1.Line01"},
      {"abc", "MALFORMED_LOCA_KEY", "MALFORMED_LOCA_KEY"},
      {"", "MALFORMED_LOCA_KEY", "MALFORMED_LOCA_KEY"},
      {"a/b/c", "event:/VO/a/b", "event:/VO/a/a.b"},
      {"a//b", "event:/VO/a/", "event:/VO/a/a."},
  };
  // The types are registered before the asset is loaded, so that the loader can create the
  // configuration type that the cast below expects.
  RegisterPresentationTypes();
  auto withRide = std::dynamic_pointer_cast<SoundService_EventConfig>(
      content.LoadAsset("Config/RideVoiceEvents.json", engine::AssetKind::Config));
  ASSERT_TRUE(withRide);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(sound.Events().GetDriverSpeechEvent(c.key), c.path);
    EXPECT_EQ(withRide->GetDriverSpeechEvent(c.key), c.withRide);
  }
  EXPECT_EQ(sound.Events().GetUIEvent(SoundService::PreloadedEvent::PlayerChoice), "event:/ui/interact");
  EXPECT_EQ(sound.Events().GetUIEvent(SoundService::PreloadedEvent::None), "");
}

TEST_F(AudioTest, QueriesAnswerQuietlyAndOnlyMissingChannelsAndBusesAreLogged) {
  StartUp({"Master", "Ride"});
  // Starts at a value no event has, so the query must really write it.
  float length = -1;
  EXPECT_TRUE(AudioUtils::GetEventLength("event:/VO/Ride1/Line01", length));
  EXPECT_EQ(length, 2.0f);
  EXPECT_FALSE(AudioUtils::GetEventLength("event:/VO/Ride9/Line01", length));
  // A failed query sets the length to 0 and does not leave the 2.0 of the call before.
  EXPECT_EQ(length, 0.0f);
  EXPECT_TRUE(AudioUtils::CheckEventName("event:/Car/Engine"));
  EXPECT_FALSE(AudioUtils::CheckEventName("event:/Car/Horn"));
  EXPECT_FALSE(AudioUtils::HasGlobalParameter(""));
  EXPECT_TRUE(AudioUtils::SetGlobalParameter("CarSpeed", 80.0f));
  EXPECT_FALSE(AudioUtils::SetGlobalParameter("Rain", 1.0f));
  EXPECT_TRUE(sound.IntegrityCheckGlobalParameter("CarSpeed"));
  // Four of the queries above were answered with false, and none of them may log.
  EXPECT_THAT(Errors(), IsEmpty());

  // The same missing parameter is logged here, because this check belongs to the service and not
  // to the quiet helpers.
  EXPECT_FALSE(sound.IntegrityCheckGlobalParameter("Rain"));
  // The handle starts out on an existing channel, so the failed lookup has to clear it and not
  // just leave it unset.
  engine::audio::VCA vca = Runtime().GetVCA("vca:/Music");
  EXPECT_FALSE(AudioUtils::GetVCA("vca:/Ambience", vca));
  EXPECT_FALSE(vca.IsValid());
  engine::audio::Bus bus;
  EXPECT_FALSE(AudioUtils::GetBus("bus:/Nowhere", bus));
  EXPECT_THAT(Errors(),
              ElementsAre("[Sound] Global parameter <i>'Rain'</i> does not exist!",
                          "Audio VCA <i>'vca:/Ambience'</i> does not exist: VCA not found: 'vca:/Ambience'",
                          "Audio bus <i>'bus:/Nowhere'</i> does not exist: Bus not found: 'bus:/Nowhere'"));
}

TEST_F(AudioTest, StopAllSoundSilencesEverythingInterfaceSoundsToo) {
  StartUp({"Master", "Ride"});
  Extensions::PlayEvent(sound.Music(), "event:/Music/Menu");
  Extensions::PlayEvent(sound.Ambience(), "event:/Ambience/Road");
  Extensions::PlayEvent(sound.UI(), "event:/ui/hover");
  sound.StopAllSound(false);
  EXPECT_THAT(Playing(), IsEmpty());
  // The second round stops a sound while the master bus is paused, which must end it and not
  // merely keep it silent.
  Extensions::PlayEvent(sound.Ambience(), "event:/Ambience/Road");
  sound.PauseAllSound(true);
  EXPECT_TRUE(Paused("bus:/"));
  sound.StopAllSound(true);
  EXPECT_THAT(Playing(), IsEmpty());
}

TEST_F(AudioTest, AnAuthoredTriggerIsCheckedLineByLine) {
  StartUp({"Master", "Ride"});
  std::vector<std::string> lines;
  const auto collect = [&lines](const std::string& line) { lines.push_back(line); };
  // The engine event has no Gear, and 9000.5 is above the RPM limit of 7000. Load is accepted and
  // gives no line.
  const std::vector<AudioParameter> parameters = {{"Gear", 1.0f}, {"RPM", 9000.5f}, {"Load", 1.0f}};
  // Trunk is not among the fixture's emitters. One fault does not end the check: the emitter comes
  // first, then the parameters in list order.
  sound.IntegrityCheckTriggerEvent(collect, "[Node 7]", "Trunk", SoundService::EventMode::Play,
                                   "event:/Car/Engine", &parameters);
  EXPECT_THAT(
      lines,
      ElementsAre("[Node 7] [Sound] Sound emitter <i>'Trunk'</i> does not exist!",
                  "[Node 7] [Sound] Audio event <i>'event:/Car/Engine'</i>: Parameter <i>'Gear'</i> does "
                  "not exist!",
                  "[Node 7] [Sound] Audio event <i>'event:/Car/Engine'</i>: Parameter <i>'RPM'</i> with "
                  "value <i>'9000.5'</i> is out of bounds (<i>'0'</i> to <i>'7000'</i>)"));
  lines.clear();
  // The event itself is missing, so there is nothing to check the parameters against, and a single
  // line is reported.
  sound.IntegrityCheckTriggerEvent(collect, "[Node 8]", "Music", SoundService::EventMode::Toggle,
                                   "event:/Car/Horn", &parameters);
  EXPECT_THAT(lines,
              ElementsAre("[Node 8] [Sound] Audio event <i>'event:/Car/Horn'</i> does not exist: Event not "
                          "found: 'event:/Car/Horn'"));
  lines.clear();
  // The same missing event gives no line in this mode, so the mode decides whether the event is
  // checked.
  sound.IntegrityCheckTriggerEvent(collect, "[Node 9]", "Music", SoundService::EventMode::PlayIfStopped,
                                   "event:/Car/Horn", &parameters);
  EXPECT_THAT(lines, IsEmpty());
}

TEST_F(AudioTest, ARegisteredEmitterThatAutoPlaysFollowsItsActiveState) {
  // The service is not started in this test, so the bank is loaded by hand before the emitter that
  // needs its event is spawned.
  Runtime().LoadBankFromText("Ride", *content.ReadFile("Resources/AudioAssets/Ride.json"));
  RideRoot ride(w);
  auto& registered = Spawn<RegisteredSoundEmitter>(w, "Wind", [](RegisteredSoundEmitter& r) {
    // The path and the flag are set in the callback, before the emitter becomes active and starts
    // to play.
    r.node().AddComponent<SoundEventEmitter>().eventPath = "event:/Ambience/Road";
    r._autoPlayWhileEnabled = true;
  });
  EXPECT_THAT(Playing(), ElementsAre("event:/Ambience/Road"));
  // Two rounds show that the sound stops and starts again each time, not just once.
  for (int i = 0; i < 2; ++i) {
    registered.node().SetActive(false);
    EXPECT_THAT(Playing(), IsEmpty());
    registered.node().SetActive(true);
    EXPECT_THAT(Playing(), ElementsAre("event:/Ambience/Road"));
  }
  // The emitter is found under its node's name, even though the service never started.
  EXPECT_EQ(SoundService_EmitterConfig::GetRegisteredEmitter("Wind"), registered.SoundEmitter());
  auto& quiet = Spawn<RegisteredSoundEmitter>(w, "Quiet", [](RegisteredSoundEmitter& r) {
    r.node().AddComponent<SoundEventEmitter>().eventPath = "event:/Car/Engine";
  });
  // Without the flag, switching the node off and on starts nothing, so the road sound stays the
  // only one playing.
  quiet.node().SetActive(false);
  quiet.node().SetActive(true);
  EXPECT_THAT(Playing(), ElementsAre("event:/Ambience/Road"));
  EXPECT_THAT(Errors(), IsEmpty());
}

}  // namespace
}  // namespace Roadmoor::testing

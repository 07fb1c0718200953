/*
 * Follows the sound service through its life: start-up spread over frames, linking of emitters,
 * scene sets that bring banks and music, volumes and muting, and closing. The fixture supplies the
 * world, the service and the helpers for errors and playing events. Banks must be loaded before
 * their events can play, and emitters must exist before start-up if they are to be linked. The
 * last test covers the framework's separate service, which finishes without any frame passing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "presentation/audio/RegisteredSoundEmitter.h"
#include "presentation/audio/Tarnwick/SoundService.h"
#include "tests/interaction/RideRoot.h"
#include "tests/presentation/audio/AudioFixture.h"

namespace Roadmoor::testing {
namespace {

using Tarnwick::Services::SceneSet;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(AudioTest, StartUpTakesOneFramePerStepAndPreloadedBankThenLinksTheEmitters) {
  sound._preloadedBanks = {"Master", "Ride", "Extra"};
  std::int64_t finishedIn = -1;
  // Holds -1 until the event fires, then the frame number on success or -2 on failure, so the
  // three outcomes cannot be confused.
  sound.initFinished += Tarnwick::ServiceLoader::InitEvent::Listener(
      [&finishedIn](auto*, bool success) { finishedIn = success ? engine::Time::frameCount() : -2; });
  const std::int64_t start = engine::Time::frameCount();
  sound.InitService();
  EXPECT_TRUE(engine::audio::AudioRuntime::IsInitialized());
  w.Step(1);
  EXPECT_THAT(sound.Banks.LoadedBanks(), ElementsAre("Master"));
  w.Step(2);
  EXPECT_THAT(sound.Banks.LoadedBanks(), ElementsAre("Master", "Ride", "Extra"));
  // The frames add up as 1 + 2 + 6 + 1 + 1 = 11: one for each of the three banks, then the
  // remaining steps. The pausers know their service by frame 9, the emitters are linked in frame
  // 10 and the end is announced in frame 11.
  w.Step(6);
  EXPECT_EQ(sound.softPauser.soundService, &sound);
  EXPECT_EQ(sound.Music(), nullptr);
  w.Step(1);
  EXPECT_NE(sound.Music(), nullptr);
  EXPECT_EQ(finishedIn, -1);
  w.Step(1);
  EXPECT_EQ(finishedIn, start + 11);
  EXPECT_EQ(sound.Music(), sound.node().Find("Music")->GetComponent<SoundEventEmitter>());
  EXPECT_NE(sound.PauseSnapshot(), nullptr);
  EXPECT_EQ(sound.Radio(), nullptr);  // no emitter of that name
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(AudioTest, TheServicesOwnEmittersComeBeforeRegisteredOnesDepthFirstFirstOfANameWins) {
  // The group is created first, so a depth-first walk enters it and meets its nested "Radio"
  // before the sibling of the same name.
  engine::Node& group = w.CreateNode("Group", &sound.node());
  SoundEventEmitter& nested = AddEmitter("Radio", &group);
  AddEmitter("Radio");  // later in depth-first order
  engine::Node& off = w.CreateNode("Off", &sound.node());
  AddEmitter("Waitress", &off);
  // An emitter below an inactive node is passed over when linking, which leaves the name
  // "Waitress" free for the registered emitter.
  off.SetActive(false);

  RideRoot ride(w);
  // Spawned without a setup, this component wakes before its emitter is assigned and logs the
  // error checked below. The next one gets its emitter in the setup, before waking, and stays
  // silent.
  auto& registeredRadio = Spawn<RegisteredSoundEmitter>(w, "Radio");
  SoundEventEmitter& radioInRide = registeredRadio.node().AddComponent<SoundEventEmitter>();
  registeredRadio._soundEventEmitter = &radioInRide;
  auto& waitress = Spawn<RegisteredSoundEmitter>(w, "Waitress", [&](RegisteredSoundEmitter& r) {
    r._soundEventEmitter = &r.node().AddComponent<SoundEventEmitter>();
  });
  EXPECT_THAT(Errors(), ElementsAre("[Sound] No Audio sound emitter attached!"));  // the radio's, at creation

  // Start-up comes only now, because it collects the service's emitters from the nodes that exist
  // at that time.
  StartUp();
  SoundService_EmitterConfig& emitters = sound.Emitters();
  EXPECT_EQ(sound.Radio(), &nested);
  // With true the service's own emitters are searched first and the registered ones after them;
  // with false only the registered ones count. So "Radio" gives two different answers, and
  // "Waitress" falls through to the registered emitter.
  EXPECT_EQ(emitters.GetEmitter("Radio", true), &nested);
  EXPECT_EQ(emitters.GetEmitter("Radio", false), &radioInRide);
  EXPECT_EQ(sound.Waitress(), nullptr);
  EXPECT_EQ(emitters.GetEmitter("Waitress", true), waitress.SoundEmitter());
  EXPECT_EQ(emitters.GetEmitter("Nobody", true), nullptr);
  EXPECT_EQ(emitters.GetEmitter("", true), nullptr);
}

TEST_F(AudioTest, ASetLoadedTwiceKeepsOneListenerPairAndEachLoadBringsItsSound) {
  StartUp();
  auto set = std::make_shared<SceneSet>();
  set->rideBanks = {"Ride", "Master"};
  set->musicSoundEvent = "event:/Music/Menu";
  set->ambienceSoundEvent = "event:/Ambience/Road";
  set->stopMusicOnUnload = true;
  // The second pass loads the same set again, to show that unloading leaves the listeners usable
  // and that they do not pile up.
  for (int load = 0; load < 2; ++load) {
    SCOPED_TRACE(load);
    w.log().Clear();
    sound.OnSceneSetAction(set.get());
    sound.OnSceneSetAction(set.get());
    // A null set is ignored: the listener counts below do not change.
    sound.OnSceneSetAction(nullptr);
    EXPECT_EQ(set->onSceneSetLoading.ListenerCount(), 1u);
    EXPECT_EQ(set->onSceneSetUnloading.ListenerCount(), 1u);
    set->onSceneSetLoading.Invoke(*set);
    EXPECT_THAT(sound.Banks.LoadedBanks(), ElementsAre("Master", "Ride"));
    EXPECT_THAT(Playing(), ElementsAre("event:/Music/Menu", "event:/Ambience/Road"));
    // The preloaded bank named again: refused, and it stays.
    EXPECT_THAT(Errors(), ElementsAre("[Sound] Bank <i>'Master'</i> is already loaded!"));

    set->onSceneSetUnloading.Invoke(*set);
    EXPECT_THAT(sound.Banks.LoadedBanks(), ElementsAre("Master"));
    EXPECT_THAT(Playing(), IsEmpty());  // music stopped, ambience gone with its bank
  }
}

TEST_F(AudioTest, VolumesFollowTheSettingsAndMutingRemembersTheVolumeFromBeforeTheFirstMute) {
  StartUp();
  SoundService_Volume& volume = sound.Volume;
  volume.SetMasterVolume(0.8f);
  volume.MuteAudio();
  // If the second mute stored the current volume again, it would remember 0 and unmuting could not
  // return to 0.8.
  volume.MuteAudio();
  EXPECT_EQ(volume.MasterVolume(), 0.0f);
  volume.UnmuteAudio();
  EXPECT_EQ(volume.MasterVolume(), 0.8f);
  volume.UnmuteAudio();
  EXPECT_EQ(volume.MasterVolume(), 0.8f);

  volume.MuteAudio();
  volume.SetMasterVolume(0.3f);  // the settings applied while muted take effect at once
  EXPECT_EQ(volume.MasterVolume(), 0.3f);
  // Returns to the 0.8 stored by MuteAudio, not to the 0.3 set in the meantime.
  volume.UnmuteAudio();
  EXPECT_EQ(volume.MasterVolume(), 0.8f);

  // A channel that fails to report its volume reads as 0, the same as a channel that was not
  // linked.
  Runtime().FailCall("VCA.getVolume", engine::audio::Result::ERR_INTERNAL, "vca:/Music");
  EXPECT_EQ(volume.MusicVolume(), 0.0f);
  const SoundService_Volume unlinked;  // no channels: reads 0
  EXPECT_EQ(unlinked.VoiceVolume(), 0.0f);
}

TEST_F(AudioTest, CloseUnloadsThePreloadedBanksToo) {
  StartUp({"Master", "Extra"});
  ASSERT_TRUE(sound.Banks.LoadBank("Ride", false));
  EXPECT_FALSE(sound.Banks.UnloadBank("Extra"));
  // Returns true although two banks remain, since skipping preloaded banks does not count as a
  // failure.
  EXPECT_TRUE(sound.Banks.UnloadAllBanks());
  EXPECT_THAT(sound.Banks.LoadedBanks(), ElementsAre("Master", "Extra"));
  EXPECT_THAT(Errors(),
              ElementsAre("[Sound] Bank <i>'Extra'</i> is a preloaded bank and should not be unloaded!"));
  sound.Close();
  EXPECT_THAT(sound.Banks.LoadedBanks(), IsEmpty());
  EXPECT_FALSE(Runtime().HasBankLoaded("Master"));
  // Close gets past the refusal seen above; with the flag false again, later unloads respect the
  // preloaded banks as before.
  EXPECT_FALSE(sound.Banks.allowUnloadingPreloadedBanks);
}

TEST_F(AudioTest, TheFrameworksOwnSoundServiceStartsAtOnceAndCloseRemovesIt) {
  auto& service = w.CreateWith<Tarnwick::Sound::SoundService>("FrameworkSound");
  bool finished = false;
  service.initFinished +=
      Tarnwick::ServiceLoader::InitEvent::Listener([&finished](auto*, bool success) { finished = success; });
  EXPECT_EQ(service.Name(), "SoundService");
  service.InitService();
  // No frame is stepped before this, so the event must fire inside InitService itself.
  EXPECT_TRUE(finished);
  // Taken before Close, because the plain reference must not be used once the service is removed;
  // this handle then tests as false.
  const engine::Ref<Tarnwick::Sound::SoundService> ref(&service);
  service.Close();
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace Roadmoor::testing

/*
 * Checks that the sound service takes its volumes from the settings service registered with the
 * locator: first when all services have started, then on each apply, until it is closed.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioRuntime.h"
#include "presentation/audio/SoundService.h"
#include "presentation/audio/SoundService_EventConfig.h"
#include "tests/framework/settings/SettingsFixture.h"

namespace settings_testing {
namespace {

TEST_F(SettingsTest, TheAudioServiceFollowsTheVolumesOnceEveryServiceStartedAndOnEachApply) {
  auto& locator = world.CreateWith<Tarnwick::Services::ServiceLocator>("Locator");
  SettingsService& settingsService = StartService();
  locator.Register(settingsService);
  auto& settings = *settingsService.Settings();
  settings.audioSettings.music = 0.25f;

  auto& sound = world.CreateWith<Roadmoor::SoundService>("Sound");
  // The four channels must exist before Volume.Init looks them up by name; without a channel a
  // volume would read 0 instead of 1.
  engine::audio::AudioRuntime::Instance().LoadBankFromText(
      "Mixer", R"({"vcas": ["vca:/Master", "vca:/Music", "vca:/Sound", "vca:/Voice"]})");
  sound.Volume.Init(sound.Events());
  EXPECT_FLOAT_EQ(sound.Volume.MusicVolume(), 1);  // nothing before all services started
  sound.AfterAllInitialized();
  // The second call must not add a second listener, hence the count of 1 below.
  sound.AfterAllInitialized();
  EXPECT_FLOAT_EQ(sound.Volume.MusicVolume(), 0.25f);
  EXPECT_EQ(settings.OnApplyVolumeSettings.ListenerCount(), 1u);

  settings.audioSettings.master = 0.5f;
  settings.audioSettings.voice = 0;
  settings.ApplySettings(*settingsService.deviceCapabilities);
  EXPECT_FLOAT_EQ(sound.Volume.MasterVolume(), 0.5f);
  EXPECT_FLOAT_EQ(sound.Volume.VoiceVolume(), 0);
  EXPECT_FLOAT_EQ(sound.Volume.SoundVolume(), 1);

  sound.Close();
  // After Close the service no longer listens, so the master volume stays at 0.5 although the
  // settings now say 1.
  settings.audioSettings.master = 1;
  settings.ApplyVolumeSettings();
  EXPECT_FLOAT_EQ(sound.Volume.MasterVolume(), 0.5f);
}

}  // namespace
}  // namespace settings_testing

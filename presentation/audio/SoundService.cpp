#include "presentation/audio/SoundService.h"

#include "framework/services/ServiceLocator.h"
#include "framework/settings/SettingsService.h"

namespace Roadmoor {

void SoundService::AfterAllInitialized() {
  Close();  // a second start must not listen twice
  auto* locator = Tarnwick::Services::ServiceLocator::Instance();
  auto* settingsService = locator ? locator->GetService<Tarnwick::Persistence::SettingsService>() : nullptr;
  if (!settingsService || !settingsService->Settings()) return;
  settings_ = settingsService->Settings();
  settings_->OnApplyVolumeSettings.AddListener({this, &SoundService::OnApplyVolumeSettings});
  settings_->ApplyVolumeSettings();
}

void SoundService::Close() {
  if (settings_)
    settings_->OnApplyVolumeSettings.RemoveListener({this, &SoundService::OnApplyVolumeSettings});
  settings_.reset();
}

void SoundService::OnApplyVolumeSettings() {
  if (!settings_) return;
  const auto& audio = settings_->audioSettings;
  Volume.SetMasterVolume(audio.master);
  Volume.SetMusicVolume(audio.music);
  Volume.SetSoundVolume(audio.sound);
  Volume.SetVoiceVolume(audio.voice);
}

}  // namespace Roadmoor

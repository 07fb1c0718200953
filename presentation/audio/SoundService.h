#pragma once
// SoundService: the game's audio service, found through the ServiceLocator by its exact
// type. Once every service of its queue has started (AfterAllInitialized) it follows the
// settings record's OnApplyVolumeSettings and applies the volumes once; each raise copies
// the record's four volumes into its channels. Banks, emitters and pausing come with the
// audio middleware's stand-in.
#include <memory>
#include <string>

#include "framework/services/AbstractNeedInitService.h"
#include "framework/settings/SettingsData.h"
#include "presentation/audio/SoundService_Buses.h"
#include "presentation/audio/SoundService_Pausers.h"
#include "presentation/audio/SoundService_Volume.h"

namespace Roadmoor {

class SoundService : public Tarnwick::ServiceLoader::AbstractNeedInitService {
 public:
  // How an emitter trigger acts on playback, and how its parameters join the emitter's.
  enum class EventMode { None = 0, Play = 1, Stop = 2 };
  enum class ParameterMode { Combine = 0 };

  [[nodiscard]] std::string Name() const override { return "SoundService"; }
  void InitService() override { initFinished.Invoke(this, true); }
  void AfterAllInitialized() override;
  // Stops following the settings record.
  void Close() override;

  void OnApplyVolumeSettings();

  SoundService_Volume Volume;

  // Stops the events of the master bus, letting them fade out when allowFadeOut is set.
  void StopAllSound(bool allowFadeOut) { Buses.StopAll(allowFadeOut); }

  SoundService_Buses Buses;
  // The pause model's participants for soft and hard pauses.
  SoundService_SoftPauser softPauser{Buses};
  SoundService_HardPauser hardPauser{Buses};

 protected:
  void OnApplicationQuit() override { Close(); }

 private:
  std::shared_ptr<Tarnwick::Persistence::SettingsData> settings_;
};

}  // namespace Roadmoor

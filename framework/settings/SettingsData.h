#pragma once
// SettingsData: the player's settings record, stored as XML under the settings service's
// key. Init picks (or makes) the entry of the device screen the game runs on; ApplySettings
// then hands every category to the engine and raises its event, synchronously, in this
// order: quality, resolution, volume, language, font, gameplay. Listeners (the audio
// service, the localisation service, scenery and cameras) read the record in their handler.
//
// The file, in member order:
//   version, initalized, deviceScreenSettingsList (DeviceScreenSettings: id, width, height,
//   fontScaleIdx), qualitySettings, resolutionSettings, fontSettings (always empty),
//   audioSettings, gameplaySettings, languageSettings, showFramerate
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "framework/persistence/AbstractPersistableSelfSerializable.h"
#include "framework/persistence/ITWSerializationCallbackReceiver.h"
#include "framework/persistence/XMLSerializer.h"
#include "framework/persistence/XmlLayout.h"
#include "framework/settings/SettingsDataAudio.h"
#include "framework/settings/SettingsDataFont.h"
#include "framework/settings/SettingsDataGameplay.h"
#include "framework/settings/SettingsDataLanguage.h"
#include "framework/settings/SettingsDataQuality.h"
#include "framework/settings/SettingsDataResolution.h"

namespace Tarnwick::Persistence {

class DeviceCapabilities;

class SettingsData : public AbstractPersistableSelfSerializable<XMLSerializer<SettingsData>>,
                     public ITWSerializationCallbackReceiver {
 public:
  // The settings of one device screen, found by its id "<platform>_<width>x<height>". An
  // entry read without an id has none (null, left out of the file again) and matches no
  // screen.
  struct DeviceScreenSettings {
    std::optional<std::string> id;
    int width = 0;
    int height = 0;
    int fontScaleIdx = SettingsDataFont::DEFAULT_FONT_SCALE_IDX;

    void Apply(std::optional<std::string> newId, int newWidth, int newHeight, int newFontScaleIdx);

    static const XmlLayout<DeviceScreenSettings>& XmlMembers();
  };

  int version = 0;
  bool initalized = false;
  std::vector<DeviceScreenSettings> deviceScreenSettingsList;
  SettingsDataQuality qualitySettings;
  SettingsDataResolution resolutionSettings;
  SettingsDataFont fontSettings;
  SettingsDataAudio audioSettings;
  SettingsDataGameplay gameplaySettings;
  SettingsDataLanguage languageSettings;
  bool showFramerate = false;

  // Not stored.
  engine::Event<> OnApplyResolutionSettings{"SettingsData.OnApplyResolutionSettings"};
  engine::Event<> OnApplyQualitySettings{"SettingsData.OnApplyQualitySettings"};
  engine::Event<> OnApplyVolumeSettings{"SettingsData.OnApplyVolumeSettings"};
  engine::Event<> OnApplyLanguageSettings{"SettingsData.OnApplyLanguageSettings"};
  engine::Event<> OnApplyGameplaySettings{"SettingsData.OnApplyGameplaySettings"};
  engine::Event<float> OnApplyFontSettings{"SettingsData.OnApplyFontSettings"};

  // Makes the current device screen's entry current: the last one of its id, else a new
  // one sized by the device's default render step. A stored font index outside
  // FONT_SCALE_MAP is brought back into it in every entry (and so stored on the next write).
  void Init(const DeviceCapabilities& deviceCapabilities);
  // The current entry; Init must have run (program misuse otherwise).
  [[nodiscard]] DeviceScreenSettings& GetDeviceScreenSettings();

  void ApplySettings(const DeviceCapabilities& deviceCapabilities);
  void ApplyQualitySettings(const DeviceCapabilities& deviceCapabilities);
  void ApplyResolutionSettings(const DeviceCapabilities& deviceCapabilities, int width, int height);
  // The device's first resolution scaled by the render step.
  void ApplyResolutionSettings(const DeviceCapabilities& deviceCapabilities,
                               SettingsDataResolution::RenderResolutionIndex renderResolutionIdx);
  void ApplyVolumeSettings();
  void ApplyLanguageSettings();
  // The localisation service calls this again after a language change.
  void ApplyFontSizeSettings(int fontScaleIdx);
  void ApplyGameplaySettings();

  void OnBeforeSerialize() override {}
  void OnAfterDeserialize() override {}

  static const XmlLayout<SettingsData>& XmlMembers();

 private:
  int deviceScreenSettingsIdx = -1;
};

}  // namespace Tarnwick::Persistence

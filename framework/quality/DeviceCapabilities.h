#pragma once
// DeviceCapabilities: what this device lets the settings change, which quality levels it
// allows and which it starts at. Made once per start by the settings service, after the VR
// flag is set; never changes afterwards.
#include <string>
#include <vector>

#include "engine/render/Display.h"
#include "framework/settings/SettingsDataQuality.h"
#include "framework/settings/SettingsDataResolution.h"

namespace Tarnwick::Persistence {

class DeviceCapabilities {
 public:
  using QualityLevelSettings = SettingsDataQuality::QualityLevelSettings;
  using RenderResolutionIndex = SettingsDataResolution::RenderResolutionIndex;

  // The values of this build: the quality range by the VR flag, no option to change.
  DeviceCapabilities();

  QualityLevelSettings minQualityLevel;
  QualityLevelSettings maxQualityLevel;
  QualityLevelSettings defaultQualityLevel;
  RenderResolutionIndex defaultRenderResolutionIndex = RenderResolutionIndex::PERCENT_100;
  // The settings screen shows a control only where its flag is set.
  bool supportsVideoSettingsTab = false;
  bool supportsQualityChanges = false;
  bool supportsResolutionChanges = false;
  bool supportsRenderResolutionChanges = false;
  bool supportsDisplayChanges = false;
  bool supportsScreenModeChanges = false;
  bool supportsAutoDetect = false;
  bool supportsShowFramerate = false;

  // The screen's resolution when the capabilities were made: always one entry.
  [[nodiscard]] const std::vector<engine::Resolution>& SupportsResolutions() const {
    return supportsResolutions;
  }
  // A report of one line per fact.
  [[nodiscard]] std::string ToString() const;

 private:
  std::vector<engine::Resolution> supportsResolutions;
};

}  // namespace Tarnwick::Persistence

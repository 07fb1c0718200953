#pragma once
// AutoDetectTestCase: one combination of quality level and render-resolution step the
// graphics-quality detection may measure, and the frame rate it reached (0: not measured).
#include <string>
#include <vector>

#include "framework/settings/SettingsDataQuality.h"
#include "framework/settings/SettingsDataResolution.h"

namespace Roadmoor {

class AutoDetectTestCase {
 public:
  using QualityLevelSettings = Tarnwick::Persistence::SettingsDataQuality::QualityLevelSettings;
  using RenderResolutionIndex = Tarnwick::Persistence::SettingsDataResolution::RenderResolutionIndex;

  QualityLevelSettings quality = QualityLevelSettings::VERYLOW;
  RenderResolutionIndex resolutionIdx = RenderResolutionIndex::PERCENT_100;
  int fps = 0;

  // This device's cases from the cheapest to the most demanding: a fixed list by VR and the
  // screen's resolution offset, without the cases outside the capabilities' quality range.
  [[nodiscard]] static std::vector<AutoDetectTestCase> GenerateTestCases();

  // Writes the case into the settings record (the level; with resolution changes on a full
  // screen also the render step and the device screen's size) and applies every setting.
  // Nothing without a settings service.
  void Apply() const;

  [[nodiscard]] std::string ToString() const;
};

}  // namespace Roadmoor

/*
 * Fixes the device's quality range and starting level at construction and prints them as a text
 * report. The constructor picks the levels from the VR flag and stores the current resolution as
 * the single supported one. The report mixes these stored values with display sizes read at the
 * time of the call, so the two can differ if the display has changed in between.
 */
#include "framework/quality/DeviceCapabilities.h"

#include "framework/logging/CompositeFormat.h"
#include "vr/OXR.h"

namespace Tarnwick::Persistence {

// With VR the range is VERYLOW to MEDIUM, starting at VERYLOW; without it LOW to MEDIUM, starting
// at MEDIUM. The flag is read only here, so changing it later does not move the levels of an
// existing object.
DeviceCapabilities::DeviceCapabilities()
    : minQualityLevel(Roadmoor::VR::OXR::enabled ? QualityLevelSettings::VERYLOW : QualityLevelSettings::LOW),
      maxQualityLevel(QualityLevelSettings::MEDIUM),
      defaultQualityLevel(Roadmoor::VR::OXR::enabled ? QualityLevelSettings::VERYLOW
                                                     : QualityLevelSettings::MEDIUM),
      supportsResolutions{engine::Display::currentResolution()} {}

std::string DeviceCapabilities::ToString() const {
  const engine::Resolution current = engine::Display::currentResolution();
  std::string report;
  const auto line = [&report](std::string text) { report += std::move(text) + "\n"; };
  line(FormatComposite("System/Native resolution: {0} x {1}", engine::Display::main().systemWidth(),
                       engine::Display::main().systemHeight()));
  line(FormatComposite("Rendering resolution: {0} x {1}", engine::Display::main().renderingWidth(),
                       engine::Display::main().renderingHeight()));
  line(FormatComposite("Current resolution: {0} x {1}", current.width, current.height));
  for (std::size_t i = 0; i < supportsResolutions.size(); ++i) {
    const engine::Resolution& r = supportsResolutions[i];
    line(FormatComposite("Supported resolution {0}: {1} x {2} @ {3}Hz", i, r.width, r.height, r.refreshRate));
  }
  // The qualifier is needed: inside this class a plain ToString finds the member, which takes no
  // argument and hides the namespace's functions.
  line(FormatComposite("Min Quality: {0}", Persistence::ToString(minQualityLevel)));
  line(FormatComposite("Max Quality: {0}", Persistence::ToString(maxQualityLevel)));
  line(FormatComposite("Default Quality: {0}", Persistence::ToString(defaultQualityLevel)));
  // The enum's number is the position in the factor table. A number outside the table, including a
  // negative one that turns huge as size_t, reports 1.0 instead of reading past the end.
  const auto index = static_cast<std::size_t>(defaultRenderResolutionIndex);
  const float factor = index < SettingsDataResolution::RENDER_RESOLUTION_FACTOR.size()
                           ? SettingsDataResolution::RENDER_RESOLUTION_FACTOR[index]
                           : 1.0f;
  line(FormatComposite("Default Render Resolution Index: {0}  Factor: {1}",
                       Persistence::ToString(defaultRenderResolutionIndex), factor));
  line(FormatComposite("Device supports quality changes: {0}", supportsQualityChanges));
  line(FormatComposite("Device supports resolution changes: {0}", supportsResolutionChanges));
  line(FormatComposite("Device supports render resolution changes: {0}", supportsRenderResolutionChanges));
  line(FormatComposite("Device supports display changes: {0}", supportsDisplayChanges));
  line(FormatComposite("Device supports screen mode changes: {0}", supportsScreenModeChanges));
  line(FormatComposite("Device supports auto detect: {0}", supportsAutoDetect));
  return report;
}

}  // namespace Tarnwick::Persistence

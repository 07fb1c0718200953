/*
 * Turns a font size index into the text factor in force, clamping each index before it reaches the
 * table.
 */
#include "framework/settings/SettingsDataFont.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/logging/CompositeFormat.h"
#include "framework/quality/DeviceScreenUtility.h"

namespace Tarnwick::Persistence {

// The empty member list means that neither the factor nor disableFontSizeScaling is written to the
// file.
const XmlLayout<SettingsDataFont>& SettingsDataFont::XmlMembers() {
  static const XmlLayout<SettingsDataFont> layout("SettingsDataFont", {});
  return layout;
}

int SettingsDataFont::ClampFontScaleIdx(int fontScaleIdx) {
  return std::clamp(fontScaleIdx, 0, static_cast<int>(FONT_SCALE_MAP.size()) - 1);
}

void SettingsDataFont::Apply(int fontScaleIdx) {
  fontScaleIdx = ClampFontScaleIdx(fontScaleIdx);
  fontScaleAdjustment = FONT_SCALE_MAP[static_cast<std::size_t>(fontScaleIdx)];
  engine::Log::Info(
      FormatComposite("Set font scale to {0} with index {1}", fontScaleAdjustment, fontScaleIdx));
}

// A size class of 3 gives index 5, factor 1.0; classes above 8 stay at index 10.
int SettingsDataFont::CalculateFontScaleIdx() {
  return ClampFontScaleIdx(static_cast<int>(Utility::DeviceScreenUtility::GetDeviceScreenScale()) + 2);
}

}  // namespace Tarnwick::Persistence

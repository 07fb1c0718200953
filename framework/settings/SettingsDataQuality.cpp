/*
 * Brings the stored quality level into the range that both device and engine accept, then sets the
 * engine's level, shader detail and, with OXR, its frame and upload settings. The corrected level
 * is written back to the record.
 */
#include "framework/settings/SettingsDataQuality.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Shader.h"
#include "framework/logging/CompositeFormat.h"
#include "framework/logging/Dbg.h"
#include "framework/quality/DeviceCapabilities.h"
#include "vr/OXR.h"

namespace Tarnwick::Persistence {

// Returns an empty view for a value that has no entry in the name table.
std::string_view ToString(SettingsDataQuality::QualityLevelSettings level) {
  for (const auto& [member, name] : XmlEnumNames<SettingsDataQuality::QualityLevelSettings>::members)
    if (member == level) return name;
  return {};
}

const XmlLayout<SettingsDataQuality>& SettingsDataQuality::XmlMembers() {
  using L = XmlLayout<SettingsDataQuality>;
  static const L layout("SettingsDataQuality",
                        {L::Field("qualityLevel", &SettingsDataQuality::qualityLevel),
                         L::Field("autoDetectPending", &SettingsDataQuality::autoDetectPending),
                         L::Field("autoDetectWarning", &SettingsDataQuality::autoDetectWarning)});
  return layout;
}

void SettingsDataQuality::Apply(const DeviceCapabilities& deviceCapabilities) {
  const int stored = static_cast<int>(qualityLevel);
  // The device limits come first and the engine's level count last, so the engine wins a conflict.
  // A stored 5 with a device maximum of 3 becomes 3, and an engine with three levels then lowers
  // it to 2.
  int level = std::clamp(stored, static_cast<int>(deviceCapabilities.minQualityLevel),
                         static_cast<int>(deviceCapabilities.maxQualityLevel));
  const int engineLevels = engine::QualitySettings::count();
  if (engineLevels > 0) level = std::clamp(level, 0, engineLevels - 1);
  if (level != stored) {
    Dbg::LogWarningFormat("Quality level {0} is not allowed on this device, using {1}", stored, level);
    qualityLevel = static_cast<QualityLevelSettings>(level);
  }

  // With no engine levels the clamp above is skipped and the names list is not indexed; the log
  // then shows an empty name.
  const std::string_view name =
      level < engineLevels
          ? std::string_view(engine::QualitySettings::names()[static_cast<std::size_t>(level)])
          : "";
  engine::Log::Info(FormatComposite("Setting graphical quality {0}: {1}", level, name));
  engine::QualitySettings::SetQualityLevel(level, true);
  // The table covers the levels in use; a project with more engine levels keeps the top entry.
  engine::Shader::SetGlobalMaximumLOD(QUALITY_LOD[std::min<std::size_t>(level, QUALITY_LOD.size() - 1)]);
  // These follow SetQualityLevel so that values a level may bring with it cannot replace them.
  if (Roadmoor::VR::OXR::enabled) {
    engine::QualitySettings::SetVSyncCount(0);
    engine::QualitySettings::SetAsyncUploadTimeSlice(1);
  }
}

}  // namespace Tarnwick::Persistence

#pragma once
// SettingsDataQuality: the stored graphics quality and the state of the quality
// auto-detection. Apply clamps the level to what the device and the engine allow, stores
// the clamped level back and hands it to the engine.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "framework/persistence/XmlLayout.h"

namespace Tarnwick::Persistence {

class DeviceCapabilities;

class SettingsDataQuality {
 public:
  // Levels 0 to 5 index the per-level tables; MAX is never a level in use.
  enum class QualityLevelSettings : std::int32_t {
    VERYLOW = 0,
    LOW = 1,
    MEDIUM = 2,
    HIGH = 3,
    VERYHIGH = 4,
    ULTRA = 5,
    MAX = 6
  };

  // Shader level of detail per quality level.
  static constexpr std::array<int, 6> QUALITY_LOD{200, 200, 250, 300, 500, 600};

  QualityLevelSettings qualityLevel = QualityLevelSettings::MEDIUM;
  // The auto-detection still has to run.
  bool autoDetectPending = true;
  // Left by the auto-detection for the main menu to warn about.
  bool autoDetectWarning = false;

  void Apply(const DeviceCapabilities& deviceCapabilities);

  static const XmlLayout<SettingsDataQuality>& XmlMembers();
};

[[nodiscard]] std::string_view ToString(SettingsDataQuality::QualityLevelSettings level);

}  // namespace Tarnwick::Persistence

template <>
struct Tarnwick::Persistence::XmlEnumNames<Tarnwick::Persistence::SettingsDataQuality::QualityLevelSettings> {
  using Q = SettingsDataQuality::QualityLevelSettings;
  static constexpr std::pair<Q, std::string_view> members[] = {
      {Q::VERYLOW, "VERYLOW"},   {Q::LOW, "LOW"},     {Q::MEDIUM, "MEDIUM"}, {Q::HIGH, "HIGH"},
      {Q::VERYHIGH, "VERYHIGH"}, {Q::ULTRA, "ULTRA"}, {Q::MAX, "MAX"}};
};

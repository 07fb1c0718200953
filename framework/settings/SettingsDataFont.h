#pragma once
// SettingsDataFont: the text size factor in force. Nothing of it is stored: the size index
// is kept per device screen (SettingsData::DeviceScreenSettings).
#include <array>

#include "framework/persistence/XmlLayout.h"

namespace Tarnwick::Persistence {

class SettingsDataFont {
 public:
  static constexpr std::array<float, 11> FONT_SCALE_MAP{0.6f, 0.68f, 0.76f, 0.84f, 0.92f, 1.0f,
                                                        1.2f, 1.4f,  1.6f,  1.8f,  2.0f};
  static constexpr int DEFAULT_FONT_SCALE_IDX = 5;  // 1.0

  // Not stored.
  bool disableFontSizeScaling = false;

  [[nodiscard]] float FontScaleAdjustment() const { return fontScaleAdjustment; }
  // An index outside FONT_SCALE_MAP is brought to its nearest end.
  void Apply(int fontScaleIdx);

  // The device screen's size class + 2, within FONT_SCALE_MAP.
  [[nodiscard]] static int CalculateFontScaleIdx();
  [[nodiscard]] static int ClampFontScaleIdx(int fontScaleIdx);

  static const XmlLayout<SettingsDataFont>& XmlMembers();

 private:
  float fontScaleAdjustment = 1.0f;
};

}  // namespace Tarnwick::Persistence

#pragma once
// DeviceScreenUtility: facts about the device's screen, read when needed (the screen may
// be another one on the next start): its size, aspect, diagonal and size class, and how
// far the quality auto-detection should step the render resolution down for its density.
#include <cstdint>

#include "engine/core/Math.h"

namespace Tarnwick::Utility {

class DeviceScreenUtility {
 public:
  enum class DeviceScreenScale : std::int32_t {
    TV2 = 0,
    TV1 = 1,
    TV = 2,
    PC = 3,
    Notebook = 4,
    Tablet = 5,
    Phablet = 6,
    Phone = 7
  };

  // Used when the platform reports no density.
  static constexpr float defaultDPI = 96;

  [[nodiscard]] static engine::Vector2Int GetDeviceScreenSize();
  [[nodiscard]] static float GetDeviceScreenAspectRatio();
  // Inches, rounded half to even.
  [[nodiscard]] static int GetDeviceScreenDiagonal();
  [[nodiscard]] static DeviceScreenScale GetDeviceScreenScale();
  // The size class of a diagonal in inches.
  [[nodiscard]] static DeviceScreenScale ScreenScaleOfDiagonal(int diagonal);
  // 0, 1 or 2 render-resolution steps for dense screens.
  [[nodiscard]] static int GetResolutionIdxOffset();
};

}  // namespace Tarnwick::Utility

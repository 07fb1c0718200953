/*
 * Answers questions about the device by forwarding each one to the settings held by Application,
 * with no state or caching of its own. A value is therefore looked up afresh on every call.
 */
#pragma once
// SystemInfo: what the game may ask about the device it runs on (the configured
// DeviceSettings; memory sizes in MB).
#include <string>
#include <string_view>

#include "engine/app/Application.h"

namespace engine {

class SystemInfo {
 public:
  // Text is handed out by reference to the settings' own string; make a copy if it has to outlive
  // them.
  [[nodiscard]] static const std::string& deviceModel() { return Application::device().deviceModel; }
  [[nodiscard]] static const std::string& processorType() { return Application::device().processorType; }
  [[nodiscard]] static int processorCount() { return Application::device().processorCount; }
  [[nodiscard]] static int systemMemorySize() { return Application::device().systemMemorySize; }
  [[nodiscard]] static const std::string& graphicsDeviceVersion() {
    return Application::device().graphicsDeviceVersion;
  }
  [[nodiscard]] static const std::string& graphicsDeviceName() { return Application::device().graphicsDeviceName; }
  [[nodiscard]] static int graphicsMemorySize() { return Application::device().graphicsMemorySize; }
  [[nodiscard]] static int maxTextureSize() { return Application::device().maxTextureSize; }
  [[nodiscard]] static int graphicsShaderLevel() { return Application::device().graphicsShaderLevel; }
  [[nodiscard]] static const std::string& operatingSystem() { return Application::device().operatingSystem; }
  [[nodiscard]] static DeviceType deviceType() { return Application::device().deviceType; }

  // "Unknown", "Handheld", "Console" or "Desktop".
  [[nodiscard]] static std::string_view DeviceTypeName(DeviceType type) {
    // With no default case, compilers can warn when a new DeviceType is not handled.
    switch (type) {
      case DeviceType::Handheld: return "Handheld";
      case DeviceType::Console: return "Console";
      case DeviceType::Desktop: return "Desktop";
      // Leaves the switch to share the final return with values outside the enum. The names are
      // literals, so the returned view stays valid for the whole run.
      case DeviceType::Unknown: break;
    }
    return "Unknown";
  }
};

}  // namespace engine

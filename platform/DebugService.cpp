/*
 * Sets full screen and writes a start-up report to the log, ending with a block of device details.
 * The platform, cheat and build target lines are fixed texts, not read from any setting, so they
 * must be edited by hand when the build changes.
 */
#include "platform/DebugService.h"

#include <fmt/format.h>

#include "engine/app/SystemInfo.h"
#include "engine/core/Log.h"
#include "engine/render/Display.h"
#include "engine/xr/XRManagement.h"
#include "vr/OXR.h"

namespace Tarnwick::Services {

void DebugService::InitService() {
  engine::Log::Info("I'm an Android app");
  engine::Display::SetFullScreen(true);
  // The device name is asked for only when XR is enabled.
  if (Roadmoor::VR::OXR::enabled) engine::Log::Info("Loaded XR device: " + engine::xr::XRDisplay::loadedDeviceName());
  engine::Log::Info("Cheats are disabled");
  engine::Log::Info("Build target is store for public");
  engine::Log::Info(GetSystemInfo());
}

std::string DebugService::GetSystemInfo() {
  using engine::SystemInfo;
  const engine::Resolution screen = engine::Display::currentResolution();
  // Arguments fill the braces strictly in order, so a new field needs its argument at the matching
  // place; the screen line, for example, takes width, height and refresh rate.
  return fmt::format(
      "System Info\n"
      "CPU: {} [{} cores]\n"
      "RAM: {} MB\n"
      "Graphics API: {}\n"
      "GPU: {}\n"
      "VRAM: {}MB. Max texture size: {}px. Shader level: {}\n"
      "Screen: {}x{}@{}Hz\n"
      "OS: {} [{}]\n"
      "Device: {}\n",
      SystemInfo::processorType(), SystemInfo::processorCount(), SystemInfo::systemMemorySize(),
      SystemInfo::graphicsDeviceVersion(), SystemInfo::graphicsDeviceName(), SystemInfo::graphicsMemorySize(),
      SystemInfo::maxTextureSize(), SystemInfo::graphicsShaderLevel(), screen.width, screen.height,
      screen.refreshRate, SystemInfo::operatingSystem(), SystemInfo::DeviceTypeName(SystemInfo::deviceType()),
      SystemInfo::deviceModel());
}

}  // namespace Tarnwick::Services

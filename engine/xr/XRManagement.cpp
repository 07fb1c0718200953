/*
 * Holds the loader's state in one shared manager, which XRDisplay reads and writes through
 * friendship. The state starts from the application's device settings and then follows the loader
 * calls.
 */
#include "engine/xr/XRManagement.h"

#include "engine/app/Application.h"

namespace engine::xr {

XRLoaderManager& XRManagement::Manager() {
  // The device is read once, on the first call; later changes to its start state need
  // ResetToDevice.
  static XRLoaderManager manager = [] {
    XRLoaderManager made;
    made.Reset();
    return made;
  }();
  return manager;
}

void XRManagement::ResetToDevice() { Manager().Reset(); }

void XRLoaderManager::Reset() {
  const DeviceSettings& device = Application::device();
  automaticLoading = false;
  automaticRunning = false;
  initialized_ = device.xrRunningAtStart;
  running_ = device.xrRunningAtStart;
  colorSpace_ = HeadsetColorSpace::Unmanaged;
  calls_.clear();
}

Routine XRLoaderManager::InitializeLoader() {
  calls_.emplace_back("InitializeLoader");
  if (initialized_) co_return;
  co_await NextFrame();
  // Read after the wait, so the headset's presence in the later frame decides.
  initialized_ = Application::device().headsetPresent;
}

void XRLoaderManager::StartSubsystems() {
  calls_.emplace_back("StartSubsystems");
  // Without an initialised loader the call is still recorded but starts nothing.
  if (initialized_) running_ = true;
}

void XRLoaderManager::StopSubsystems() {
  calls_.emplace_back("StopSubsystems");
  running_ = false;
}

void XRLoaderManager::DeinitializeLoader() {
  calls_.emplace_back("DeinitializeLoader");
  initialized_ = false;
  // Cleared too, so the display never runs on an unloaded loader.
  running_ = false;
}

bool XRDisplay::enabled() { return XRManagement::Manager().running_; }

HeadsetColorSpace XRDisplay::colorSpace() { return XRManagement::Manager().colorSpace_; }

void XRDisplay::SetColorSpace(HeadsetColorSpace colorSpace) { XRManagement::Manager().colorSpace_ = colorSpace; }

std::string XRDisplay::loadedDeviceName() {
  return XRManagement::Manager().initialized_ ? Application::device().headsetName : std::string();
}

}  // namespace engine::xr

#pragma once
// The XR management's runtime settings, its loader manager and the XR display. It cannot run
// a headset: the headset is the application's device (DeviceSettings: present or not, and
// whether XR already runs when the process starts). Main thread only.
//
// Every operation of the loader manager is recorded by name ("InitializeLoader",
// "StartSubsystems", "StopSubsystems", "DeinitializeLoader"), so callers' order can be checked.
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/xr/HeadsetColorSpace.h"

namespace engine::xr {

class XRLoaderManager {
 public:
  // Project settings: whether the engine itself initialises the loader and starts its
  // subsystems at launch. Off in this project: the game starts XR itself.
  bool automaticLoading = false;
  bool automaticRunning = false;

  [[nodiscard]] bool isInitializationComplete() const { return initialized_; }

  // Initialises the loader, to be awaited (co_await) in a routine. It ends in the frame after
  // it starts (frame step 5); the initialisation completes when a headset is present, never
  // without one. An initialised loader ends at once.
  Routine InitializeLoader();
  // The display and the other subsystems run only on an initialised loader.
  void StartSubsystems();
  void StopSubsystems();
  // Unloads the headset runtime; the display goes off with it.
  void DeinitializeLoader();

  [[nodiscard]] const std::vector<std::string>& calls() const { return calls_; }

 private:
  friend class XRManagement;
  friend class XRDisplay;
  void Reset();

  bool initialized_ = false;
  bool running_ = false;
  HeadsetColorSpace colorSpace_ = HeadsetColorSpace::Unmanaged;
  std::vector<std::string> calls_;
};

class XRManagement {
 public:
  // The loader manager of the runtime settings; read from the device when first asked for.
  [[nodiscard]] static XRLoaderManager& Manager();
  // Back to the device's state at process start, the record emptied (a new run, a test).
  static void ResetToDevice();
};

class XRDisplay {
 public:
  // Whether the XR display subsystem is running.
  [[nodiscard]] static bool enabled();
  // The headset's name while the loader is initialised; empty otherwise.
  [[nodiscard]] static std::string loadedDeviceName();
  // The colour space the application tells the headset it renders in; Unmanaged until set
  // and after a reset to the device. Kept only: nothing is drawn.
  [[nodiscard]] static HeadsetColorSpace colorSpace();
  static void SetColorSpace(HeadsetColorSpace colorSpace);
};

}  // namespace engine::xr

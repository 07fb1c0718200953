/*
 * Runs the start-up as a coroutine that brings the XR runtime into line with the command line and
 * then loads the next scene. Awake hands over the configuration before Start launches the routine.
 * The routine suspends at frame ends and while the loader initialises, so its steps are spread
 * over several frames. OXR::enabled is the state it leaves behind for later code.
 */
#include "vr/OXR_Init.h"

#include "engine/core/Log.h"
#include "engine/data/SceneManager.h"
#include "engine/xr/XRManagement.h"
#include "framework/logging/CompositeFormat.h"
#include "vr/CommandLine.h"
#include "vr/OXR.h"

namespace Roadmoor::VR {
namespace {

template <class... Args>
void LogLine(std::string_view format, const Args&... args) {
  engine::Log::Info(Tarnwick::FormatComposite(format, args...));
}

}  // namespace

void OXR_Init::Awake() {
  // The scene is expected to name both; without them the start-up goes on with less.
  if (runtimeConfig) {
    runtimeConfig->Init();
  } else {
    engine::Log::Error("[OXR] The start-up has no runtimeConfig: the headset colour space is not handed over",
                       this);
  }
  if (!oxrRig) engine::Log::Error("[OXR] The start-up has no oxrRig: VR would run without a rig", this);
}

// The wish is read once here and passed by value, so a later change to cmdLineDisableVR does not
// reach the running routine.
void OXR_Init::Start() { StartRoutine(InitRoutine(!CommandLine::Contains(cmdLineDisableVR))); }

engine::Routine OXR_Init::InitRoutine(bool isWantedVR) {
  using engine::xr::XRDisplay;
  engine::xr::XRLoaderManager& manager = engine::xr::XRManagement::Manager();
  LogLine("XR settings: \nXR automaticLoading: {0}  XR automaticRunning: {1}  XR initializationComplete: {2}",
          manager.automaticLoading, manager.automaticRunning, manager.isInitializationComplete());
  co_await eof;

  const bool isLoadedVR = XRDisplay::enabled();
  // Set before the branches, so the flag is already right when the display matches the wish and
  // neither branch runs.
  OXR::enabled = isLoadedVR;
  LogLine("XR loaded: {0}  XR device: {1}", isLoadedVR, XRDisplay::loadedDeviceName());

  if (!isLoadedVR && isWantedVR) {
    LogLine("Starting VR");
    co_await manager.InitializeLoader();
    // Subsystems start only after a completed initialisation; an incomplete one is logged below
    // and does not hold up the scene load.
    if (manager.isInitializationComplete()) manager.StartSubsystems();
    co_await eof;
    if (!manager.isInitializationComplete()) LogLine("XR initialization is not complete.");
    // A headset that has not come up yet still gets the VR game.
    OXR::enabled = true;
  } else if (isLoadedVR && !isWantedVR) {
    LogLine("Stopping VR");
    co_await eof;
    // The reverse of the start order: the subsystems stop first, then the loader goes.
    manager.StopSubsystems();
    manager.DeinitializeLoader();
    co_await eof;
    OXR::enabled = false;
  }

  LogLine("XR loaded: {0}  XR device: {1} | OXR.enabled = {2}", XRDisplay::enabled(),
          XRDisplay::loadedDeviceName(), OXR::enabled);
  // The flag can be on while the display is off, after an incomplete initialisation, so the rig's
  // Init may run without a working headset.
  if (OXR::enabled && oxrRig) oxrRig->Init();
  engine::SceneManager::LoadScene(1);
  co_await engine::NextFrame();
}

}  // namespace Roadmoor::VR

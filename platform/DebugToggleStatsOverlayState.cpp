/*
 * Finds the overlay manager through the node chooser, wakes it through a short-lived hub
 * subscription, and then maps button presses to presets. The two panel toggles work from
 * showingStats and showingDevice, while the cycle keeps its own position in targetState; all three
 * go through SetPreset.
 */
#include "platform/DebugToggleStatsOverlayState.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "framework/updates/Hubs.h"

namespace Roadmoor {

using engine::devtools::StatsOverlayPreset;

void DebugToggleStatsOverlayState::Start() {
  engine::Node* chosen = getStatsOverlayManagerFrom ? getStatsOverlayManagerFrom->selectedSceneNode.Get() : nullptr;
  if (!chosen) return;
  mStatsOverlayManager = chosen->GetComponentInChildren<engine::devtools::StatsOverlayManager>(true);
  // Without a hub there is nothing to wait on, and the manager's node is left as it is.
  if (!mStatsOverlayManager || !UpdateManager::IsInstantiated()) return;
  UpdateManager::Instance()->onUpdate.Add({this, &DebugToggleStatsOverlayState::WaitOneFrameThenActivate});
  waiting_ = true;
}

// The first call only sets the flag; the second activates the node and unsubscribes.
void DebugToggleStatsOverlayState::WaitOneFrameThenActivate() {
  if (!alreadyWaitedOneFrame) {
    alreadyWaitedOneFrame = true;
    return;
  }
  if (mStatsOverlayManager) mStatsOverlayManager->node().SetActive(true);
  StopWaiting();
}

// Called both after activation and on destruction, so waiting_ makes a second call do nothing.
// Without it the hub could keep a step of a destroyed component.
void DebugToggleStatsOverlayState::StopWaiting() {
  if (!waiting_) return;
  waiting_ = false;
  if (UpdateManager::IsInstantiated())
    UpdateManager::Instance()->onUpdate.Remove({this, &DebugToggleStatsOverlayState::WaitOneFrameThenActivate});
}

void DebugToggleStatsOverlayState::SetPreset(bool stats, bool device) {
  if (!mStatsOverlayManager) {
    engine::Log::Error("[DebugToggleStatsOverlayState] There is no stats overlay manager to switch.", this);
    return;
  }
  mStatsOverlayManager->SetPreset(stats && device ? StatsOverlayPreset::StatsAndDevice
                                  : stats         ? StatsOverlayPreset::Stats
                                  : device        ? StatsOverlayPreset::Device
                                                  : StatsOverlayPreset::None);
}

void DebugToggleStatsOverlayState::ToggleStats() {
  // The preset is built from the wanted value, before the flag flips: with stats off and device
  // on, this asks for both.
  SetPreset(!showingStats, showingDevice);
  showingStats = !showingStats;
}

void DebugToggleStatsOverlayState::ToggleDevice() {
  SetPreset(showingStats, !showingDevice);
  showingDevice = !showingDevice;
}

// targetState is what this call shows, not what is showing now. From 0 the calls give nothing,
// stats, device, both, then nothing again; a value above 3 shows nothing and restarts at 0.
void DebugToggleStatsOverlayState::ToggleStatsOverlayState() {
  SetPreset(targetState == 1 || targetState == 3, targetState == 2 || targetState == 3);
  targetState = targetState >= 3 ? 0 : targetState + 1;
}

void DebugToggleStatsOverlayState::Describe(engine::TypeBuilder<DebugToggleStatsOverlayState>& t) {
  t.Field("getStatsOverlayManagerFrom", &DebugToggleStatsOverlayState::getStatsOverlayManagerFrom)
      .Field("targetState", &DebugToggleStatsOverlayState::targetState);
}

}  // namespace Roadmoor

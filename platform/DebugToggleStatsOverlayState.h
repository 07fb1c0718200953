#pragma once
// DebugToggleStatsOverlayState: switches the statistics overlay between its presets. At start
// it takes the overlay manager under the node its chooser picked and, one frame later (a
// step of the general hub that then removes itself), activates the manager's node.
// ToggleStats and ToggleDevice flip one panel and keep the other; ToggleStatsOverlayState
// walks nothing, stats, device, both. Without a manager each switch logs one error and only
// the flags change.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/devtools/StatsOverlayManager.h"
#include "platform/DebugSelectByPhysicalScreenSize.h"

namespace Roadmoor {

class DebugToggleStatsOverlayState : public engine::Component {
 public:
  engine::Ref<engine::devtools::StatsOverlayManager> mStatsOverlayManager;
  engine::Ref<DebugSelectByPhysicalScreenSize> getStatsOverlayManagerFrom;
  int targetState = 0;
  bool showingStats = false;
  bool showingDevice = false;
  bool alreadyWaitedOneFrame = false;

  void ToggleStats();
  void ToggleDevice();
  void ToggleStatsOverlayState();

  static void Describe(engine::TypeBuilder<DebugToggleStatsOverlayState>& t);

 protected:
  void Start() override;
  void OnDestroy() override { StopWaiting(); }

 private:
  void WaitOneFrameThenActivate();
  void StopWaiting();
  void SetPreset(bool stats, bool device);

  bool waiting_ = false;
};

}  // namespace Roadmoor

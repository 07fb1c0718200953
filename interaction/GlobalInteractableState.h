#pragma once
// GlobalInteractableState: the game-wide interaction mute, made with the ride root and gone
// with it. A stack of flags that starts as one true entry whose bottom is never popped: each
// mute pushes false, each unmute pops once, so mutes nest and surplus unmutes do nothing.
// The narrative graph has one mute of its own (mutedFromGraph), which counts at most once.
#include <vector>

namespace Roadmoor {

class GlobalInteractableState {
 public:
  void PushGlobalInteractablesEnabled(bool value) {
    areInteractionsGloballyEnabled.push_back(value);
    enabled = value;
  }
  void PopGlobalInteractablesEnabled() {
    if (areInteractionsGloballyEnabled.size() > 1) areInteractionsGloballyEnabled.pop_back();
    enabled = areInteractionsGloballyEnabled.back();
  }
  void MuteInteractions() { PushGlobalInteractablesEnabled(false); }
  void UnmuteInteractions() { PopGlobalInteractablesEnabled(); }
  void MuteInteractionsFromGraph() {
    if (mutedFromGraph) return;
    MuteInteractions();
    mutedFromGraph = true;
  }
  void UnmuteInteractionsFromGraph() {
    if (!mutedFromGraph) return;
    UnmuteInteractions();
    mutedFromGraph = false;
  }
  // A checkpoint saved while interactions were muted comes back as the graph's mute.
  void RestoreFromSaveGame(bool data) {
    if (!data && !mutedFromGraph) {
      MuteInteractions();
      mutedFromGraph = true;
    }
  }

  std::vector<bool> areInteractionsGloballyEnabled{true};
  // Always the top of the stack.
  bool enabled = true;
  bool mutedFromGraph = false;
};

}  // namespace Roadmoor

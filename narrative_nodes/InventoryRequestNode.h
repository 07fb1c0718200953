#pragma once
// InventoryRequestNode ("Inventory.Request"): asks the player to hand over "Key". When the
// inventory holds it, the node places the ride's one item request (replacing any other) and
// waits (Running); "Continue" fires one narrative-hub frame after the item is given, never
// within the giving call. With a "Timeout" above 0 the wait ends after that many seconds of
// the narrative hub (which every pause stops): the node withdraws its request, unless a
// newer one has replaced it, and fires "Timeout"; the item given after that is ignored.
// Every "In" starts afresh. When the item is missing: "NotAvailable", or, when that is not
// connected, a warning and "Continue" at once. A "Timeout" that is not finite logs one
// error and counts as 0.
// Ports: "Unskippable Action", "Key", "Timeout" (seconds), "In", "Timeout", "Continue",
// "NotAvailable".
#include <string>

#include "engine/core/Ref.h"
#include "engine/graph/FlowSignal.h"
#include "narrative/nodes/GameGraphNode.h"

namespace Roadmoor {

class IntentoryItemRequestHandler;
class NarrativeSystemManager;

class InventoryRequestNode : public GameGraphNode {
 public:
  // The localisation key, of key type Interaction, of the action offered to the player.
  std::string requestAction = "Show to Driver";

  ~InventoryRequestNode() override;

  void OnGraphBegin() override;
  void Enter(engine::graph::FlowSignal signal);
  void WaitForTimeout();
  void ContinueNextFrame();
  void Continue();

 protected:
  void DeclarePorts() override;

 private:
  [[nodiscard]] IntentoryItemRequestHandler* Handler() const;
  [[nodiscard]] bool OwnsRequest();
  void StopTimeout();
  void StopContinue();

  engine::graph::ValueInPort<bool>* unskippable_ = nullptr;
  engine::graph::ValueInPort<std::string>* key_ = nullptr;
  engine::graph::ValueInPort<float>* timeout_ = nullptr;
  engine::graph::FlowOutPort* timeoutOut_ = nullptr;
  engine::graph::FlowOutPort* continue_ = nullptr;
  engine::graph::FlowOutPort* notAvailable_ = nullptr;

  engine::graph::FlowSignal flow;
  engine::Ref<NarrativeSystemManager> narrativeSystemManager;
  // Only read while narrativeSystemManager, which owns it, lives.
  IntentoryItemRequestHandler* handler = nullptr;
  float timeWaited = 0.0f;  // seconds
  float timeout = 0.0f;     // of the current run
  bool isTimingout = false;
  bool waitingForTimeout_ = false;
  bool continuing_ = false;
};

}  // namespace Roadmoor

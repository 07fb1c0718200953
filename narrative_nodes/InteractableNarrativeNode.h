#pragma once
// InteractableNarrativeNode ("Interactable"): turns uses of the named interactions of the
// interactable "Key" into flows. At graph start every entry of `interactions` whose output
// is connected gets a handler for the narrative event "<Key>.<entry>" that fires the
// entry's output with a fresh signal; unconnected entries get none. The handlers stay for
// the graph's life and go with the node. "OnClick" and "OnHover" are declared and never
// fire. "is visible" and "is interactable" read the interactable found at graph start
// (false without one).
// Ports: "Key", "is visible", "is interactable", "OnClick", "OnHover", then one output per
// entry of `interactions`, named by it.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/events/EventSystemBase.h"
#include "narrative/nodes/GameGraphNode.h"

namespace Roadmoor {

class NarrativeSystemManager;
class RegisteredInteractable;

class InteractableNarrativeNode : public GameGraphNode {
 public:
  ~InteractableNarrativeNode() override;

  std::vector<std::string> interactions;  // set in the editor; unique names

  void OnGraphBegin() override;
  [[nodiscard]] bool IsInteractionOutputConnected(const std::string& interaction) const;

 protected:
  void DeclarePorts() override;

 private:
  void RemoveHandlers();

  engine::graph::ValueInPort<std::string>* key_ = nullptr;
  std::map<std::string, engine::graph::FlowOutPort*> interactionOutputs;
  engine::Ref<RegisteredInteractable> myInteractable;
  engine::graph::FlowSignal myFlow;
  // The events the node handles, on the hub it registered with.
  engine::Ref<NarrativeSystemManager> hub_;
  std::vector<std::string> handledEvents_;
};

}  // namespace Roadmoor

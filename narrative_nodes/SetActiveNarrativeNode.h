#pragma once
// SetActiveNarrativeNode ("Set Active"): for every key of "SceneNodes", every activateable
// registered under it is set to "setValue" ("Set"; a key with none logs) or toggled
// ("Toggle"; a key with none is skipped silently). Then "Out".
// Ports: "SceneNodes", "setValue", "Out", "Set", "Toggle".
#include <string>
#include <vector>

#include "narrative/nodes/GameGraphNode.h"

namespace Roadmoor {

class SetActiveNarrativeNode : public GameGraphNode {
 public:
  void Set(engine::graph::FlowSignal signal);
  void Toggle(engine::graph::FlowSignal signal);

 protected:
  void DeclarePorts() override;

 private:
  engine::graph::ValueInPort<std::vector<std::string>>* sceneNodes_ = nullptr;
  engine::graph::ValueInPort<bool>* setValue_ = nullptr;
  engine::graph::FlowOutPort* out_ = nullptr;
};

}  // namespace Roadmoor

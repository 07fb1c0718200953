#pragma once
// ChangeEnvironmentNode ("Change Environment"): switches the ride to the environment named
// by "Environment" (nothing for an empty name), then fires "Out".
// Ports: "Environment", "Out" (id "out"), "In".
#include <string>

#include "narrative/nodes/GameGraphNode.h"

namespace Roadmoor {

class ChangeEnvironmentNode : public GameGraphNode {
 public:
  void Invoke(engine::graph::FlowSignal signal);
  static void ApplyEnvironment(const std::string& name);

 protected:
  void DeclarePorts() override;

 private:
  engine::graph::ValueInPort<std::string>* environment_ = nullptr;
  engine::graph::FlowOutPort* out_ = nullptr;
};

}  // namespace Roadmoor

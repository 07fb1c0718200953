#pragma once
// NodeReference ("Node Reference"): the authors' example of a custom node: "In" fires
// "Out"; "Result" gives GenerateResult, 0. "Key" is not read.
#include <string>

#include "narrative/nodes/GameGraphNode.h"

namespace Roadmoor {

class NodeReference : public GameGraphNode {
 public:
  [[nodiscard]] int GenerateResult() const { return 0; }

 protected:
  void DeclarePorts() override {
    AddValueIn<std::string>("Key", "DefaultValue");
    AddValueOut<int>("Result", [this] { return GenerateResult(); });
    auto& out = AddFlowOut("Out");
    AddFlowIn("In", [&out](engine::graph::FlowSignal signal) { out.Fire(signal); });
  }
};

}  // namespace Roadmoor

#pragma once
// IsVRNode ("<size=20>IsVR</size>"): a value node that gives whether the game runs in VR.
// It binds to no variable.
#include <string>

#include "engine/graph/GraphValueNode.h"
#include "vr/OXR.h"

namespace Roadmoor {

class IsVRNode : public engine::graph::GraphValueNode {
 public:
  void SetVariable(const std::string& /*variableName*/) override {}

 protected:
  void DeclarePorts() override {
    AddValueOut<bool>("Value", [] { return VR::OXR::enabled; });
  }
};

}  // namespace Roadmoor

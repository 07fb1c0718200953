#pragma once
// ChangeCameraNode ("Change Camera"): makes the camera registered under "Camera" the main
// camera through the camera manager (at once on a flat screen; in VR through a colour fade
// unless "Skip Transition"), then fires "Out" at once. An empty name changes nothing; an
// unknown one is the camera manager's to report.
// Ports: "Camera", "Skip Transition", "Out" (id "out"), "In".
#include <string>

#include "narrative/nodes/GameGraphNode.h"

namespace Roadmoor {

class ChangeCameraNode : public GameGraphNode {
 public:
  void Invoke(engine::graph::FlowSignal flow);

 protected:
  void DeclarePorts() override;

 private:
  engine::graph::ValueInPort<std::string>* camera_ = nullptr;
  engine::graph::ValueInPort<bool>* skipTransition_ = nullptr;
  engine::graph::FlowOutPort* out_ = nullptr;
};

}  // namespace Roadmoor

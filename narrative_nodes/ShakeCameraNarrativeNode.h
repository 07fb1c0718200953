#pragma once
// ShakeCameraNarrativeNode ("Camera Shake"): shakes the registered camera "registeredCamera"
// on a flat screen (in VR it only fires "Out"), through the shaker on the camera's node,
// added when missing:
//   "shakeOnce"        a one-shot shake of "magnitude", "roughness", "fadeInTime" and
//                      "fadeOutTime" (also when "enable/Disable" is set)
//   "enable/Disable"   a sustained shake fading in over "fadeInTime", kept when inactive
//   neither            every shake of the shaker fades out over "fadeOutTime" and is
//                      dropped once inactive; the shaker's list is emptied
// A started shake moves the camera by "positionOffset" and turns it by "rotationOffset".
// Then "Out". An unknown camera logs "No Camera found with name '<name>'" and fires "Out".
// Ports: "registeredCamera", "enable/Disable", "shakeOnce", "positionOffset",
// "rotationOffset", "magnitude", "roughness", "fadeInTime", "fadeOutTime", "Out", "Set".
#include <string>

#include "engine/core/Math.h"
#include "narrative/nodes/GameGraphNode.h"

namespace Roadmoor {

class ShakeCameraNarrativeNode : public GameGraphNode {
 public:
  void Set(engine::graph::FlowSignal flow);

 protected:
  void DeclarePorts() override;

 private:
  void Shake();

  engine::graph::ValueInPort<std::string>* registeredCamera_ = nullptr;
  engine::graph::ValueInPort<bool>* enable_ = nullptr;
  engine::graph::ValueInPort<bool>* shakeOnce_ = nullptr;
  engine::graph::ValueInPort<engine::Vector3>* positionOffset_ = nullptr;
  engine::graph::ValueInPort<engine::Vector3>* rotationOffset_ = nullptr;
  engine::graph::ValueInPort<float>* magnitude_ = nullptr;
  engine::graph::ValueInPort<float>* roughness_ = nullptr;
  engine::graph::ValueInPort<float>* fadeInTime_ = nullptr;
  engine::graph::ValueInPort<float>* fadeOutTime_ = nullptr;
  engine::graph::FlowOutPort* out_ = nullptr;
};

}  // namespace Roadmoor

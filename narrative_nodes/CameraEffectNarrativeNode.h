#pragma once
// CameraEffectNarrativeNode ("Camera Effect"): starts ("Activate") or stops the camera
// effect named after "Effect" ("None", "Drunk", "FadeBlackSphere"), or by "Custom Name" for
// UseCustomName, then "Out". An empty or unknown name changes nothing. It never ticks.
// Ports: "Activate", "Effect", "Custom Name", "Out", "In".
#include <string>

#include "narrative/nodes/UpdateNarrativeNode.h"

namespace Roadmoor {

class CameraEffectNarrativeNode : public UpdateNarrativeNode {
 public:
  enum class Effect { None = 0, Drunk = 1, FadeBlackSphere = 2, UseCustomName = 3 };

  void Invoke(engine::graph::FlowSignal flow);

 protected:
  void DeclarePorts() override;
  void OnUpdate() override {}

 private:
  engine::graph::ValueInPort<bool>* activate_ = nullptr;
  engine::graph::ValueInPort<Effect>* effect_ = nullptr;
  engine::graph::ValueInPort<std::string>* customName_ = nullptr;
  engine::graph::FlowOutPort* out_ = nullptr;
};

}  // namespace Roadmoor

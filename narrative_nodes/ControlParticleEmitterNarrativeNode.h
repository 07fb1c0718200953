#pragma once
// ControlParticleEmitterNarrativeNode ("Control Particles"): starts, stops or toggles the
// particle emitter registered as "ParticleSystem" (a missing one changes nothing), then
// fires "Out".
// Ports: "Out", "ParticleSystem", "Start", "Stop", "Toggle".
#include <string>

#include "narrative/nodes/GameGraphNode.h"

namespace Roadmoor {

class ControlParticleEmitterNarrativeNode : public GameGraphNode {
 public:
  enum class Task { Start = 0, Stop = 1, Toggle = 2 };

  void Invoke(engine::graph::FlowSignal signal, Task task);

 protected:
  void DeclarePorts() override;

 private:
  engine::graph::FlowOutPort* out_ = nullptr;
  engine::graph::ValueInPort<std::string>* particleSystem_ = nullptr;
};

}  // namespace Roadmoor

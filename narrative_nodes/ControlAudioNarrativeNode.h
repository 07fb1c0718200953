#pragma once
// ControlAudioNarrativeNode ("Control Audio"): triggers "Event Name" on the emitter named
// "Emitter Name" (the sound service's emitters, then the scene's) with the event and
// parameter modes and parameters of the node; a missing emitter does nothing. Then "Out".
// Ports: "Out", "Emitter Name", "Event Mode", "Event Name", "Parameter Mode", "Parameters", "In".
#include <string>
#include <vector>

#include "narrative/nodes/GameGraphNode.h"
#include "presentation/audio/AudioParameter.h"
#include "presentation/audio/SoundService.h"

namespace Roadmoor {

class ControlAudioNarrativeNode : public GameGraphNode {
 public:
  void Invoke(engine::graph::FlowSignal signal);

 protected:
  void DeclarePorts() override;

 private:
  engine::graph::FlowOutPort* out_ = nullptr;
  engine::graph::ValueInPort<std::string>* emitterName_ = nullptr;
  engine::graph::ValueInPort<SoundService::EventMode>* eventMode_ = nullptr;
  engine::graph::ValueInPort<std::string>* eventName_ = nullptr;
  engine::graph::ValueInPort<SoundService::ParameterMode>* parameterMode_ = nullptr;
  engine::graph::ValueInPort<std::vector<AudioParameter>>* parameters_ = nullptr;
};

}  // namespace Roadmoor
